/*
 * These tests run gzip buffers and zip archives through ZipClass, ZipData and UncompressUtils,
 * then check the results on disk, in return values and in the log. Input archives come from the
 * zip code under test or from RawZip, which writes its own bytes. Paths lie under the fixture's
 * root, which P turns into strings. Two pieces of state are static and outlast a call:
 * UncompressUtils::rate, which tests preset before reading, and ZipExtractor's byte cap, which has
 * to be put back after a change. Failures show up differently: UncompressUtils returns false,
 * while ZipClass throws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

#include "FileTestUtil.h"
#include "core/io/UncompressUtils.h"
#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/io/ZipExtractor.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using VelaUtils::UncompressUtils;
using VelaUtils::ZipExtractor;
using VelaZip::ZipClass;
using VelaZip::ZipData;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

using noxtest::ReadFileText;
using noxtest::WriteFileText;

namespace {

// Writes a zip archive of stored entries byte by byte, so tests can hold entries that a zip
// library would refuse to make: empty names, "..", absolute names, link modes.
class RawZip {
public:
    // The name goes in unchecked and entries keep their order of adding, duplicates included. The
    // default mode is octal and marks a regular file; 0120777 marks a symbolic link whose data is
    // the link's target.
    void Add(const std::string& name, const std::string& data, uint32_t unixMode = 0100644) {
        entries_.push_back({name, data, unixMode});
    }
    // Builds the archive in one pass: local headers with their data go to out, while matching
    // directory records gather in central and are appended after the last entry. Both records must
    // carry the same CRC, sizes and name, or a reader may reject the entry.
    void Save(const fs::path& file) const {
        std::string out, central;
        for (const Entry& e : entries_) {
            // Readers compare this checksum with the extracted bytes, so it has to be computed
            // over the real data. Empty data gives 0.
            uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(e.data.data()),
                                                       static_cast<uInt>(e.data.size())));
            // Taken before the local header is appended, because the directory record must point
            // at the header's first byte. The first entry gets offset 0.
            uint32_t offset = static_cast<uint32_t>(out.size());
            put32(out, 0x04034b50);
            put16(out, 20), put16(out, 0x0800), put16(out, 0), put16(out, 0), put16(out, 0x21);
            // The size is written twice, as compressed and uncompressed size, which are equal
            // because the data is stored as it is.
            put32(out, crc), put32(out, size(e)), put32(out, size(e));
            put16(out, static_cast<uint16_t>(e.name.size())), put16(out, 0);
            out += e.name + e.data;
            put32(central, 0x02014b50);
            put16(central, 0x0314), put16(central, 20), put16(central, 0x0800), put16(central, 0);
            put16(central, 0), put16(central, 0x21);
            put32(central, crc), put32(central, size(e)), put32(central, size(e));
            put16(central, static_cast<uint16_t>(e.name.size())), put16(central, 0), put16(central, 0);
            // The Unix mode belongs in the upper 16 bits of the external attributes: 0100644 is
            // 0x81A4, so the field holds 0x81A40000. An extractor recognises link entries by these
            // bits.
            put16(central, 0), put16(central, 0), put32(central, e.mode << 16), put32(central, offset);
            central += e.name;
        }
        // Must be read before central is appended, since the end record stores where the directory
        // starts.
        uint32_t centralAt = static_cast<uint32_t>(out.size());
        out += central;
        put32(out, 0x06054b50);
        put16(out, 0), put16(out, 0);
        // The count appears twice, for this disk and for the whole archive, and has 16 bits, so it
        // holds at most 65535 entries.
        put16(out, static_cast<uint16_t>(entries_.size())), put16(out, static_cast<uint16_t>(entries_.size()));
        put32(out, static_cast<uint32_t>(central.size())), put32(out, centralAt), put16(out, 0);
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Save returns. The parent folder must already exist.
        std::ofstream(file, std::ios::binary) << out;
    }

private:
    struct Entry {
        std::string name, data;
        uint32_t mode;
    };
    static uint32_t size(const Entry& e) { return static_cast<uint32_t>(e.data.size()); }
    static void put16(std::string& s, uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); }
    // Zip integers are little-endian, low half first and low byte first within it: 0x04034b50
    // becomes the bytes 50 4b 03 04, which begin with "PK".
    static void put32(std::string& s, uint32_t v) { put16(s, uint16_t(v & 0xFFFF)), put16(s, uint16_t(v >> 16)); }
    std::vector<Entry> entries_;
};

// Reads the names in archive order through libzip. An archive that can't be opened gives an empty
// list, so the caller's comparison fails instead of the test crashing.
Strings EntryNames(const fs::path& zipFile) {
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_RDONLY, &err);
    Strings names;
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names.push_back(zip_get_name(z, i, 0));
    // Closes without writing anything back. The name pointers belong to the archive, so they were
    // copied into strings before this.
    zip_discard(z);
    return names;
}

class ZipTest : public noxtest::EngineTest {
protected:
    // A trailing slash in rel is kept, which the ZipData test relies on when it passes "a/b/".
    std::string P(const std::string& rel) const { return (root / rel).string(); }
    int Warnings() const { return CountLog(engine::LogType::Warning); }
};

}  // namespace

TEST(Gzip, RoundTripsAndRejectsDamage) {
    // The fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    Bytes noise(300000), text;
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    // The modulus stops at 6 so that the literal's closing null is not picked up.
    for (int i = 0; i < 50000; ++i) text.push_back(static_cast<uint8_t>("abcabd"[i % 6]));
    for (const Bytes& input : {Bytes{}, Bytes{'x'}, noise, text}) {
        Bytes packed = ZipClass::Compress(input);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty input can't pack
        // to fewer than 18 bytes.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(ZipClass::DeCompress(packed), input);
    }
    // Two members one after another read as their joined content.
    Bytes a = ZipClass::Compress({'a', 'b'}), b = ZipClass::Compress({'c'});
    a.insert(a.end(), b.begin(), b.end());
    EXPECT_EQ(ZipClass::DeCompress(a), (Bytes{'a', 'b', 'c'}));

    Bytes packed = ZipClass::Compress(text);
    // Half the stream loses the trailer and part of the data; this must throw rather than return
    // the part that could be read.
    Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_THROW(ZipClass::DeCompress(cut), std::runtime_error);
    EXPECT_THROW(ZipClass::DeCompress(Bytes{'n', 'o', 't', ' ', 'g', 'z'}), std::runtime_error);
    EXPECT_TRUE(ZipClass::DeCompress(Bytes{}).empty());
    // The output cap: exactly at the cap is fine, one byte past it is refused.
    EXPECT_EQ(ZipClass::DeCompress(packed, text.size()), text);
    // std::length_error derives from std::logic_error, not std::runtime_error, so callers can tell
    // a reached cap from damaged data.
    EXPECT_THROW(ZipClass::DeCompress(packed, text.size() - 1), std::length_error);
    // One MiB of zeros packs to about a kilobyte, well below 4096, so the refusal shows that the
    // cap counts output bytes, not input bytes.
    EXPECT_THROW(ZipClass::DeCompress(ZipClass::Compress(Bytes(1 << 20, 0)), 4096), std::length_error);
}

TEST_F(ZipTest, FolderArchiveEntriesStartWithTheFolderName) {
    WriteFileText(root / "a/b/c.txt", "ccc");
    WriteFileText(root / "a/b/x/y.meta", "skip");
    WriteFileText(root / "a/b/x/z.txt", "");
    fs::create_directories(root / "a/b/d");
    ZipData data(P("a/b/"), Strings{".meta"});
    // The mark is the prefix cut from each path to form its entry name: without P("a/"),
    // P("a/b/c.txt") becomes "b/c.txt".
    EXPECT_EQ(data.pathMark, P("a/"));
    EXPECT_EQ(ZipData::MarkOf("/a/b/"), "/a/");
    // With no parent folder to cut at, the mark is the name itself without its slash.
    EXPECT_EQ(ZipData::MarkOf("name/"), "name");
    // Files from subfolders come before the folder's own files, and y.meta is left out by its
    // ending.
    EXPECT_EQ(data.files, (Strings{P("a/b/x/z.txt"), P("a/b/c.txt")}));
    // Just the empty folder d is listed; x needs no entry because z.txt already implies it.
    EXPECT_EQ(data.paths, (Strings{P("a/b/d")}));

    ZipClass zc;
    zc.ZipFileFromDirectory({data}, P("out.zip"), 6);
    EXPECT_EQ(EntryNames(root / "out.zip"), (Strings{"b/x/z.txt", "b/c.txt", "b/d/"}));

    Strings written = zc.UnZip(P("out.zip"), P("unpacked"));
    EXPECT_EQ(written, (Strings{P("unpacked/b/x/z.txt"), P("unpacked/b/c.txt")}));
    EXPECT_EQ(ReadFileText(root / "unpacked/b/c.txt"), "ccc");
    EXPECT_TRUE(fs::exists(root / "unpacked/b/x/z.txt"));  // an empty file is written, not a stop
    EXPECT_FALSE(fs::exists(root / "unpacked/b/d"));        // folder entries make no folder here

    RawZip stored;  // a stored empty file has compressed size 0: extraction goes on past it
    stored.Add("empty.txt", "");
    stored.Add("after.txt", "after");
    stored.Save(root / "stored.zip");
    // The destination is given with a trailing slash here and without one above; both must join to
    // the same kind of path.
    EXPECT_EQ(zc.UnZip(P("stored.zip"), P("s/")), (Strings{P("s/empty.txt"), P("s/after.txt")}));
    EXPECT_EQ(ReadFileText(root / "s/after.txt"), "after");

    // Unlike ZipClass::UnZip, this extractor does create a folder for the entry "b/d/".
    ASSERT_TRUE(UncompressUtils::UnZip(P("out.zip"), P("again")));
    EXPECT_EQ(ReadFileText(root / "again/b/c.txt"), "ccc");
    EXPECT_TRUE(fs::is_directory(root / "again/b/d"));
}

TEST_F(ZipTest, SingleFileArchiveAndItsErrors) {
    WriteFileText(root / "one.txt", "hello hello hello");
    ZipClass zc;
    zc.ZipFile(P("one.txt"), P("one.zip"), 9, 4);
    EXPECT_EQ(EntryNames(root / "one.zip"), (Strings{P("one.txt")}));  // the path as given
    zc.ZipFile(P("one.txt"), P("stored.zip"), 0, 4096);
    EXPECT_EQ(EntryNames(root / "stored.zip").size(), 1u);
    // Caught by hand rather than with EXPECT_THROW because the message text is checked too.
    try {
        zc.ZipFile(P("none.txt"), P("x.zip"), 6, 1024);
        FAIL() << "no error for a missing source";
    } catch (const VelaZip::FileNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), "The specified file " + P("none.txt") + " could not be found. Zipping aborderd");
    }
    // The source exists, so the level is what gets refused: 9 passed above and 10 is out of range.
    EXPECT_THROW(zc.ZipFile(P("one.txt"), P("x.zip"), 10, 1024), std::invalid_argument);
    EXPECT_THROW(zc.UnZip(P("one.txt"), P("o")), std::runtime_error);
}

TEST_F(ZipTest, UnZipReportsEachEntryBeforeWritingIt) {
    RawZip z;
    // The entry with the empty name is skipped and not counted, so five entries give four reports,
    // at steps of 1/4.
    for (const char* name : {"1.txt", "", "2.txt", "dir/", "dir/3.txt"}) z.Add(name, name);
    z.Save(root / "four.zip");
    std::vector<float> calls;
    std::vector<bool> existedAtCall;
    const char* order[] = {"1.txt", "2.txt", "dir", "dir/3.txt"};
    ASSERT_TRUE(UncompressUtils::UnZip(P("four.zip"), P("out"), [&](float f) {
        // calls.size() is the number of earlier reports and therefore the index of the current
        // entry. It has to be used before the push_back below.
        existedAtCall.push_back(fs::exists(root / "out" / order[calls.size()]));
        calls.push_back(f);
    }));
    // Quarters are exact in binary floating point, so plain equality is fine here.
    EXPECT_EQ(calls, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(existedAtCall, (std::vector<bool>(4, false)));
    EXPECT_EQ(ReadFileText(root / "out/dir/3.txt"), "dir/3.txt");
    EXPECT_TRUE(UncompressUtils::UnZip(P("four.zip"), P("out2")));  // no callback
    EXPECT_FALSE(UncompressUtils::UnZip(P("missing.zip"), P("out3")));
    EXPECT_FALSE(fs::exists(root / "out3"));
}

TEST_F(ZipTest, UnZipFilesDrivesRateToOne) {
    RawZip z;
    z.Add("a.bin", std::string(250000, 'a'));
    z.Add("b.bin", std::string(50000, 'b'));
    z.Add("empty.txt", "");
    z.Save(root / "r.zip");
    // Neither 0 nor 1, so the value checked afterwards must have been set by the call.
    UncompressUtils::rate = 0.5f;
    bool called = false;
    // The callback is accepted but not called for this archive; progress is published through rate
    // instead.
    ASSERT_TRUE(UncompressUtils::UnZipFiles(P("r.zip"), P("out"), [&](float) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(UncompressUtils::rate.load(), 1.0f);
    EXPECT_EQ(fs::file_size(root / "out/a.bin"), 250000u);
    EXPECT_EQ(fs::file_size(root / "out/empty.txt"), 0u);

    WriteFileText(root / "junk.zip", "this is not an archive");
    UncompressUtils::rate = 0.5f;
    EXPECT_FALSE(UncompressUtils::UnZipFiles(P("junk.zip"), P("out")));
    // A failed extraction puts rate back to 0, so a reader doesn't see the earlier 0.5.
    EXPECT_EQ(UncompressUtils::rate.load(), 0.0f);

    // A raised cancel flag stops after the first block: the big entry is not finished.
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(UncompressUtils::UnZipFiles(P("r.zip"), P("cancelled"), nullptr, &cancel));
    // file_size throws if the file is absent, so this also shows that a.bin was begun before the
    // flag took effect.
    EXPECT_LT(fs::file_size(root / "cancelled/a.bin"), 250000u);
    EXPECT_FALSE(fs::exists(root / "cancelled/b.bin"));
}

TEST_F(ZipTest, EntriesOutsideTheDestinationAreNotWritten) {
    fs::create_directories(root / "dest");
    fs::create_directories(root / "elsewhere");
    // The link exists before extraction, so checking entry names alone would not reveal that
    // planted/y leaves the destination.
    fs::create_directory_symlink(root / "elsewhere", root / "dest/planted");
    RawZip z;
    z.Add("../x", "up");
    z.Add((root / "abs.txt").string(), "abs");  // absolute name
    z.Add("a/../../x2", "up2");
    // This resolves to a place inside the destination and is still refused: a ".." part is enough.
    z.Add("ok/../fine.txt", "dotdot inside");
    z.Add("link", (root / "elsewhere").string(), 0120777);  // a symbolic-link entry
    z.Add("link/x", "through the link");
    z.Add("planted/y", "through a link already there");
    z.Add("planted/", "");
    z.Add("good.txt", "good");
    z.Save(root / "slip.zip");

    // Run after each of the three extractors on the same folders, so all three must keep to the
    // same rules. good.txt, the last entry, shows that refused entries are skipped without ending
    // the extraction.
    auto checkNothingEscaped = [&] {
        EXPECT_FALSE(fs::exists(root / "x"));
        EXPECT_FALSE(fs::exists(root / "abs.txt"));
        EXPECT_FALSE(fs::exists(root / "x2"));
        EXPECT_FALSE(fs::exists(root / "fine.txt"));
        EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
        EXPECT_FALSE(fs::is_symlink(root / "dest/link"));  // link/x then lands in a real folder
        EXPECT_FALSE(fs::exists(root / "dest/ok"));
        EXPECT_EQ(ReadFileText(root / "dest/good.txt"), "good");
    };
    ASSERT_TRUE(UncompressUtils::UnZip(P("slip.zip"), P("dest")));
    checkNothingEscaped();
    // Nine entries less link/x and good.txt leave seven refusals. Counted before the other
    // extractors run on the same archive.
    EXPECT_EQ(Warnings(), 7);
    const std::pair<std::string, std::string> refused[] = {
        {"../x", "\"..\" in the path"},
        {(root / "abs.txt").string(), "absolute path"},
        {"a/../../x2", "\"..\" in the path"},
        {"ok/../fine.txt", "\"..\" in the path"},
        {"link", "symbolic links are not extracted"},
        {"planted/y", "a symbolic link is on its path"},
        {"planted/", "a symbolic link is on its path"},
    };
    for (const auto& [entry, reason] : refused)
        EXPECT_TRUE(HasLog(engine::LogType::Warning, "zip entry \"" + entry + "\" not extracted: " + reason)) << entry;
    // Removed so that the next check proves the second extractor wrote the file itself.
    fs::remove(root / "dest/good.txt");
    ASSERT_TRUE(UncompressUtils::UnZipFiles(P("slip.zip"), P("dest")));
    checkNothingEscaped();
    fs::remove(root / "dest/good.txt");
    ZipClass zc;
    EXPECT_EQ(zc.UnZip(P("slip.zip"), P("dest")), (Strings{P("dest/link/x"), P("dest/good.txt")}));
    checkNothingEscaped();
}

TEST_F(ZipTest, FolderEntryLeavesAnExistingFileAlone) {
    WriteFileText(root / "dest/thing", "precious");
    WriteFileText(root / "dest/file.txt", "old");
    RawZip z;
    z.Add("thing/", "");
    z.Add("file.txt", "new");
    z.Save(root / "f.zip");
    // A folder entry that meets a file is passed over and the call still succeeds, whereas a file
    // entry replaces the old content.
    ASSERT_TRUE(UncompressUtils::UnZip(P("f.zip"), P("dest")));
    EXPECT_EQ(ReadFileText(root / "dest/thing"), "precious");
    EXPECT_EQ(ReadFileText(root / "dest/file.txt"), "new");

    RawZip into;
    into.Add("thing/inner.txt", "x");  // needs a folder where a file stands: fails, deletes nothing
    into.Save(root / "g.zip");
    EXPECT_FALSE(UncompressUtils::UnZip(P("g.zip"), P("dest")));
    EXPECT_EQ(ReadFileText(root / "dest/thing"), "precious");
}

TEST_F(ZipTest, ByteCapStopsAnExtraction) {
    RawZip z;
    z.Add("big.bin", std::string(10000, 'z'));
    z.Save(root / "big.zip");
    // The cap is a static setting, so this one call affects all three extractors below; 10000
    // bytes exceed 4096.
    ZipExtractor::SetMaxTotalBytes(4096);
    EXPECT_FALSE(UncompressUtils::UnZip(P("big.zip"), P("out")));
    EXPECT_FALSE(UncompressUtils::UnZipFiles(P("big.zip"), P("out")));
    ZipClass zc;
    EXPECT_THROW(zc.UnZip(P("big.zip"), P("out")), std::runtime_error);
    // Restored before the last extraction, and so that later tests don't inherit the small cap.
    ZipExtractor::SetMaxTotalBytes(ZipExtractor::kDefaultMaxTotalBytes);
    EXPECT_GE(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "UnZip: extraction stopped at entry big.bin: more than 4096 bytes would be written"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "UnZipFiles: extraction stopped at entry big.bin: more than 4096 bytes would be written"));
    // The same archive and destination now succeed, so the cap was the cause and the stopped
    // attempts left nothing in the way.
    EXPECT_TRUE(UncompressUtils::UnZip(P("big.zip"), P("out")));
    EXPECT_EQ(fs::file_size(root / "out/big.bin"), 10000u);
}

// The loading screen reads rate on the main thread while the worker extracts.
TEST_F(ZipTest, UncompressThreadsRateStaysAFractionWhileRead) {
    RawZip z;
    for (int i = 0; i < 6; ++i) z.Add("f" + std::to_string(i), std::string(300000, char('a' + i)));
    z.Save(root / "p.zip");
    UncompressUtils::rate = 0.0f;  // a value left by an earlier extraction is not this one's
    std::atomic<bool> done{false};
    // A plain bool written by the worker, so the main thread may read it after join but not during
    // the loop.
    bool ok = false;
    std::thread worker([&] {
        ok = UncompressUtils::UnZipFiles(P("p.zip"), P("out"));
        done = true;
    });
    float last = 0;
    bool ordered = true, inRange = true;
    while (!done) {
        float r = UncompressUtils::rate.load();
        inRange = inRange && r >= 0.0f && r <= 1.0f;
        // Compares with the previous sample: a step back, say from 0.6 to 0.5, clears the flag for
        // good.
        ordered = ordered && r >= last;
        last = r;
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(inRange);
    EXPECT_TRUE(ordered);
    // The loop may end without having sampled the last value, so the final 1 is checked after the
    // join.
    EXPECT_EQ(UncompressUtils::rate.load(), 1.0f);
}
