// The packed archive: writer and reader round trip, lookups, and refusal of broken archives.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "ResourcesFixture.h"
#include "resources/NoxFSFileWriter.h"
#include "resources/NoxFSProxy.h"

namespace fs = std::filesystem;
using namespace noxtest;

namespace {

// Archives reach the reader by two routes: the real writer packs files from disk, or ArchiveImage
// lays the bytes out by hand, so that names and fields the writer would not produce can be tried.
// Either way the result is a file under the test's root, opened through GetReader, which gives
// null on refusal. The numbers rest on the layout: a 16-byte head (total size, then table offset),
// the bodies, then a table with a count and, per entry, a length-prefixed path, a position and a
// size. The writer is disposed before a reader opens what it wrote.
class NoxFSArchiveTest : public EngineTest {
protected:
    // Each call rewrites the same image.pkg, so only the latest image is on disk. Null comes back
    // when the reader refuses the bytes, which the broken-archive test relies on.
    std::unique_ptr<VelaFile::NoxFSProxy> OpenImage(const Bytes& bytes) {
        fs::path path = root / "image.pkg";
        WriteFile(path, bytes);
        return VelaFile::NoxFSProxy::GetReader(path.string());
    }
    // A missing entry reads as "", so a test that must tell it from an empty body uses
    // LoadFileBytes.
    std::string Text(NoxFS::NoxFSFileReader& r, const std::string& name) { return r.LoadFile(name); }
};

TEST_F(NoxFSArchiveTest, WriterAndReaderRoundTripWithFirstOfADuplicatePathWinning) {
    fs::path src = root / "src";
    WriteFile(src / "Main.lua", ToBytes("print('main')"));
    WriteFile(src / "main.lua", ToBytes("second copy"));  // same entry name once lower-cased
    WriteFile(src / "UI" / "Login.lua", ToBytes("login"));
    WriteFile(src / "empty.txt", {});
    // WriteFiles cuts this prefix from each listed path: base + "\\UI\\Login.lua" ends up as
    // "ui/login.lua".
    const std::string base = src.string();
    // Backslashes in the list are made "/" before the file is read.
    std::vector<std::string> files = {base + "/Main.lua", base + "/main.lua", base + "\\UI\\Login.lua",
                                      base + "/missing.lua", base + "/empty.txt"};
    auto writer = NoxFS::NoxFSFileWriter::GetWriter((root / "out.pkg").string());
    ASSERT_TRUE(writer);
    // Success is expected although missing.lua does not exist: an absent file is left out and does
    // not fail the pack.
    ASSERT_TRUE(writer->WriteFiles(base, files));
    writer->Dispose();

    auto reader = VelaFile::NoxFSProxy::GetReader((root / "out.pkg").string());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Header().FileSize, static_cast<int64_t>(fs::file_size(root / "out.pkg")));
    // Both copies of main.lua are written; the reader keeps the first.
    const auto& infos = reader->FileInfos();
    // Five paths were listed; missing.lua is skipped and the second main.lua dropped, which leaves
    // three in list order.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].FilePath, "main.lua");
    // The first body starts right after the 16-byte head. Position 29 (16 + 13) would mean that
    // the second copy had won.
    EXPECT_EQ(infos[0].FilePosition, 16);
    EXPECT_EQ(infos[1].FilePath, "ui/login.lua");
    EXPECT_EQ(infos[2].FilePath, "empty.txt");
    // The table starts where the bodies end, at 45. The 11 bytes of the dropped "second copy"
    // count too, because its body stays in the file.
    EXPECT_EQ(reader->Header().HeadPoisition, 16 + 13 + 11 + 5 + 0);
    EXPECT_EQ(Text(*reader, "main.lua"), "print('main')");
    // Lookups ignore the query's case.
    EXPECT_TRUE(reader->IsFileExists("UI/LOGIN.lua"));
    EXPECT_EQ(Text(*reader, "Ui/Login.LUA"), "login");
    auto empty = reader->LoadFileBytes("empty.txt");
    // An empty entry gives a non-null result holding no bytes; null is kept for a missing one.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(reader->LoadFileBytes("missing.lua"));
    EXPECT_EQ(Text(*reader, "missing.lua"), "");
    // Neither the skipped file, the duplicate nor the failed lookups count as errors.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(NoxFSArchiveTest, OnlyTheLeadingRootIsCutFromEntryNames) {
    // The root's own name recurs below it: the inner folder keeps its name.
    fs::path src = root / "scripts";
    WriteFile(src / "scripts" / "a.lua", ToBytes("a"));
    auto writer = NoxFS::NoxFSFileWriter::GetWriter((root / "out.pkg").string());
    ASSERT_TRUE(writer->WriteFiles(src.string(), {(src / "scripts" / "a.lua").string()}));
    writer->Dispose();
    auto reader = VelaFile::NoxFSProxy::GetReader((root / "out.pkg").string());
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->FileInfos().size(), 1u);
    // Cutting up to the last "scripts" in the path would leave just "a.lua".
    EXPECT_EQ(reader->FileInfos()[0].FilePath, "scripts/a.lua");
}

TEST_F(NoxFSArchiveTest, AnEntryStoredWithUpperCaseIsNeverFound) {
    // Build stores names exactly as given, without the lower-casing that the writer applies.
    auto reader = OpenImage(ArchiveImage::Build({{"Data/X.txt", ToBytes("x")}, {"data/y.txt", ToBytes("y")}}).bytes);
    ASSERT_TRUE(reader);
    // The query is lower-cased but the stored name is not, so "data/x.txt" is compared with
    // "Data/X.txt" and even the exact spelling fails.
    EXPECT_FALSE(reader->IsFileExists("Data/X.txt"));
    EXPECT_FALSE(reader->IsFileExists("data/x.txt"));
    EXPECT_EQ(Text(*reader, "DATA/Y.TXT"), "y");
}

TEST_F(NoxFSArchiveTest, NonAsciiNamesAreLowerCasedByUnicodeOnWriteAndLookup) {
    fs::path src = root / "src";
    WriteFile(src / "Dir" / "\xC3\x89te.lua", ToBytes("summer"));      // Dir/Éte.lua
    WriteFile(src / "\xCE\x9A\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82.txt", ToBytes("world"));  // Κόσμος.txt
    WriteFile(src / "Bad\xFF\xC3Name.lua", ToBytes("broken"));        // not UTF-8: kept byte for byte
    const std::string base = src.string();
    auto writer = NoxFS::NoxFSFileWriter::GetWriter((root / "out.pkg").string());
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->WriteFiles(base, {base + "/Dir/\xC3\x89te.lua", base + "/\xCE\x9A\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82.txt",
                                          base + "/Bad\xFF\xC3Name.lua"}));
    writer->Dispose();

    auto reader = VelaFile::NoxFSProxy::GetReader((root / "out.pkg").string());
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->FileInfos().size(), 3u);
    // É is C3 89 and é is C3 A9; lower-casing ASCII alone would leave the 89 in place.
    EXPECT_EQ(reader->FileInfos()[0].FilePath, "dir/\xC3\xA9te.lua");
    // Only the capital kappa changes, from CE 9A to CE BA. The final sigma CF 82 is already lower
    // case and stays.
    EXPECT_EQ(reader->FileInfos()[1].FilePath, "\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82.txt");
    // The bytes FF and C3 pass through unchanged while the ASCII letters around them are still
    // lower-cased.
    EXPECT_EQ(reader->FileInfos()[2].FilePath, "bad\xFF\xC3name.lua");
    // The Greek query keeps its final sigma small: a capital sigma lower-cased by itself gives CF
    // 83, which is not the stored CF 82.
    const struct {
        const char* query;
        const char* body;
    } lookups[] = {
        {"dir/\xC3\xA9te.lua", "summer"},          // dir/éte.lua
        {"DIR/\xC3\x89TE.LUA", "summer"},          // DIR/ÉTE.LUA
        {"Dir/\xC3\x89te.lua", "summer"},          // the name as written
        {"\xCE\x9A\xCE\x8C\xCE\xA3\xCE\x9C\xCE\x9F\xCF\x82.TXT", "world"},  // ΚΌΣΜΟς.TXT
        {"BAD\xFF\xC3NAME.lua", "broken"},
    };
    for (const auto& l : lookups) {
        EXPECT_TRUE(reader->IsFileExists(l.query)) << l.query;
        EXPECT_EQ(Text(*reader, l.query), l.body) << l.query;
    }
    EXPECT_FALSE(reader->IsFileExists("dir/ete.lua"));  // no folding of accents, only of case
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(NoxFSArchiveTest, AnArchiveFromAnotherWriterIsFoundByUpperCaseNonAsciiQueries) {
    // Names stored lower-cased by Unicode, as other writers of the format store them.
    auto reader = OpenImage(ArchiveImage::Build({{"donn\xC3\xA9\x65s/\xC3\xA9t\xC3\xA9.lua", ToBytes("e")},
                                                 {"\xD0\xBC\xD0\xB8\xD1\x80.txt", ToBytes("m")}})
                                .bytes);
    ASSERT_TRUE(reader);
    // The plain e and E are spelled \x65 and \x45 because a hex escape takes in every hex digit
    // after it, so "\xA9es" would swallow the e.
    EXPECT_EQ(Text(*reader, "DONN\xC3\x89\x45S/\xC3\x89T\xC3\x89.LUA"), "e");  // DONNÉES/ÉTÉ.LUA
    // The capital Р goes from D0 A0 to D1 80, so lower-casing may change the lead byte as well as
    // the one after it.
    EXPECT_EQ(Text(*reader, "\xD0\x9C\xD0\x98\xD0\xA0.txt"), "m");              // МИР.txt
}

TEST_F(NoxFSArchiveTest, AnEmptyArchiveOpensAndHoldsNothing) {
    // This image is the 16-byte head and a zero count, 20 bytes in all, with the table offset at
    // 16.
    auto reader = OpenImage(ArchiveImage::Build({}).bytes);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->FileInfos().empty());
    EXPECT_FALSE(reader->IsFileExists("a"));
}

TEST_F(NoxFSArchiveTest, AMissingArchiveIsNotOpenedAndNotReported) {
    // Absence is an ordinary answer, null with nothing logged, unlike a file that exists but is
    // malformed.
    EXPECT_FALSE(VelaFile::NoxFSProxy::GetReader((root / "none.pkg").string()));
    EXPECT_FALSE(VelaFile::NoxFSProxy::GetReader(""));
    EXPECT_TRUE(log.empty());
}

TEST_F(NoxFSArchiveTest, BrokenArchivesAreRefusedWithALoggedError) {
    // Bodies of 5 and 6 bytes put the table at 27. The count takes 4 bytes and each entry 4 + 5 +
    // 8 + 8 = 25, so the file is 81 bytes long.
    const ArchiveImage good = ArchiveImage::Build({{"a.txt", ToBytes("hello")}, {"b.txt", ToBytes("world!")}});
    const size_t table = static_cast<size_t>(good.tableOffset);
    // With the table at 27 the offsets are 31 here, then 40 and 48. The 5 below is the length of
    // "a.txt", so renaming that entry shifts the last two.
    const size_t entry0 = table + 4;                  // path length of the first entry
    const size_t position0 = entry0 + 4 + 5;          // its position
    const size_t size0 = position0 + 8;               // its size
    const int64_t kMax = std::numeric_limits<int64_t>::max();
    // The reason is matched with its numbers, so changing a name or body in the good image changes
    // the expected texts.
    struct Case {
        const char* what;
        std::function<void(ArchiveImage&)> breakIt;
        std::string reason;  // what the refusal says
    };
    // The table offset may reach 81 - 4 = 77, leaving room for the count. The count stops at 2, as
    // 50 bytes follow it and an entry with an empty path needs 20. The first path may take 30: 46
    // bytes follow its length field, less 16 for position and size.
    const std::vector<Case> cases = {
        {"shorter than the head", [](ArchiveImage& a) { a.bytes.resize(8); }, "length 8 below the 16-byte head"},
        {"stored size too large", [](ArchiveImage& a) { a.Put(0, int64_t(a.bytes.size() + 1)); },
         "stored size 82 differs from the file's length 81"},
        {"bytes added at the end", [](ArchiveImage& a) { a.bytes.push_back(0); },
         "stored size 81 differs from the file's length 82"},
        {"table offset inside the head", [](ArchiveImage& a) { a.Put(8, int64_t(8)); }, "table offset 8 outside 16..77"},
        {"table offset negative", [](ArchiveImage& a) { a.Put(8, int64_t(-1)); }, "table offset -1 outside 16..77"},
        {"table offset past the end", [](ArchiveImage& a) { a.Put(8, int64_t(a.bytes.size() - 3)); },
         "table offset 78 outside 16..77"},
        {"negative count", [&](ArchiveImage& a) { a.Put(table, int32_t(-1)); }, "entry count -1 outside 0..2"},
        {"count beyond the table", [&](ArchiveImage& a) { a.Put(table, int32_t(0x7fffffff)); },
         "entry count 2147483647 outside 0..2"},
        {"count one too many", [&](ArchiveImage& a) { a.Put(table, int32_t(3)); }, "entry count 3 outside 0..2"},
        {"negative path length", [&](ArchiveImage& a) { a.Put(entry0, int32_t(-5)); },
         "entry 0 path length -5 outside 0..30"},
        {"path length past the table", [&](ArchiveImage& a) { a.Put(entry0, int32_t(1000)); },
         "entry 0 path length 1000 outside 0..30"},
        {"body inside the head", [&](ArchiveImage& a) { a.Put(position0, int64_t(4)); },
         "entry \"a.txt\" body at 4 of 5 bytes outside the bodies 16..27"},
        {"body over the table", [&](ArchiveImage& a) { a.Put(size0, int64_t(a.tableOffset)); },
         "entry \"a.txt\" body at 16 of 27 bytes outside the bodies 16..27"},
        {"negative body size", [&](ArchiveImage& a) { a.Put(size0, int64_t(-1)); },
         "entry \"a.txt\" body at 16 of -1 bytes outside the bodies 16..27"},
        {"position and size overflow",
         [&](ArchiveImage& a) {
             // The sum of this position and a size of 10 does not fit in 64 bits, so a bounds
             // check that simply added them would overflow.
             a.Put(position0, kMax - 1);
             a.Put(size0, int64_t(10));
         },
         "entry \"a.txt\" body at 9223372036854775806 of 10 bytes outside the bodies 16..27"},
    };
    // The unbroken image must open, or the refusals below would prove nothing about the single
    // change each case makes.
    ASSERT_TRUE(OpenImage(good.bytes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveImage broken = good;
        c.breakIt(broken);
        // Without this, an error left by the previous case could satisfy the checks below.
        log.clear();
        EXPECT_FALSE(OpenImage(broken.bytes));
        EXPECT_GE(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, "packed archive refused: " + c.reason));
    }
}

TEST_F(NoxFSArchiveTest, ADisposedReaderFindsNothing) {
    auto reader = OpenImage(ArchiveImage::Build({{"a.txt", ToBytes("a")}}).bytes);
    ASSERT_TRUE(reader);
    reader->Dispose();
    // Disposing twice is allowed, and later lookups answer as for a missing entry.
    reader->Dispose();
    EXPECT_FALSE(reader->IsFileExists("a.txt"));
    EXPECT_FALSE(reader->LoadFileBytes("a.txt"));
}

TEST_F(NoxFSArchiveTest, WirteFileAppendsStampedInfoLines) {
    const std::string file = (root / "trace.txt").string();
    ASSERT_TRUE(NoxFS::NoxFSFileReader::WirteFile(file, "first"));
    ASSERT_TRUE(NoxFS::NoxFSFileReader::WirteFile(file, "second"));
    const Bytes bytes = ReadFile(file);
    std::string text(bytes.begin(), bytes.end());
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line);
    ASSERT_EQ(got.size(), 2u);
    // "yyyy-MM-dd HH:mm:ss[Info]:first"
    EXPECT_EQ(got[0].size(), 19u + 12u);
    // The stamp is 10 + 1 + 8 = 19 characters, so the tag starts at index 19.
    EXPECT_EQ(got[0].substr(19), "[Info]:first");
    EXPECT_EQ(got[1].substr(19), "[Info]:second");
    // The time itself varies from run to run, so only separators are checked: index 4 follows the
    // year, index 13 the hour.
    EXPECT_EQ(got[0][4], '-');
    EXPECT_EQ(got[0][13], ':');
}

}  // namespace
