// The file proxy: lookup order, the gzip prefix rule, package assets and refused names.
#include <gtest/gtest.h>

#include "ResourcesFixture.h"
#include "core/io/ZipClass.h"
#include "resources/FileProxy.h"

namespace fs = std::filesystem;
using namespace noxtest;
using VelaFile::FileProxy;

namespace {

// Writes different bytes to the disk folder, the package's assets and an archive, then checks
// which copy the file proxy returns and whether it was inflated on the way. Stored test data is
// built by putting a four-byte length in front of a body, the form that the proxy's gzip rule
// looks for. The lookup tests run once per platform, while the tests of the rule itself hand bytes
// straight to the decoder. The open archive and the inflation cap are static state of the proxy,
// so the fixtures put back what their tests may change.
Bytes Prefixed(const Bytes& body) {
    VelaCommon::Utils::ByteArray buf;
    buf.WriteInt(static_cast<int32_t>(body.size()));
    buf.WriteBytes(body);
    return buf.Buffer();
}

class FileProxyTest : public EngineTest, public ::testing::WithParamInterface<engine::RuntimePlatform> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the platform is already chosen
    // when the base fixture sets up.
    FileProxyTest() { platform = GetParam(); }
    void TearDown() override {
        // Closes the archive, which would otherwise still answer lookups in the next test.
        FileProxy::Release();
        FileProxy::SetMaxInflatedBytes(FileProxy::kDefaultMaxInflatedBytes);
        EngineTest::TearDown();
    }
    fs::path Disk(const std::string& name) { return root / "data" / "scripts" / name; }
    fs::path Asset(const std::string& name) { return root / "package" / "assets" / name; }
    // The proxy's loads take two names: this full disk path and the short name used for the
    // package and the archive.
    std::string Whole(const std::string& name) { return Disk(name).string(); }
    // The archive lies outside the scripts folder, so it cannot be taken for a loose disk file. An
    // ASSERT in a helper ends only the helper; the calling test goes on.
    void OpenArchive(const std::vector<ArchiveImage::Entry>& entries) {
        WriteFile(root / "scripts.pkg", ArchiveImage::Build(entries).bytes);
        FileProxy::Initilize((root / "scripts.pkg").string());
        ASSERT_TRUE(FileProxy::HasArchive());
    }
};

TEST_P(FileProxyTest, DiskBeatsPackageBeatsArchive) {
    // Each place holds a different text under the same name, so the result tells where it came
    // from. Deleting the winner uncovers the next in line.
    OpenArchive({{"x.lua", ToBytes("archive")}, {"only.lua", ToBytes("packed")}});
    WriteFile(Disk("x.lua"), ToBytes("disk"));
    WriteFile(Asset("x.lua"), ToBytes("package"));
    EXPECT_EQ(FileProxy::LoadFile(Whole("x.lua"), "x.lua"), "disk");
    fs::remove(Disk("x.lua"));
    EXPECT_EQ(FileProxy::LoadFile(Whole("x.lua"), "x.lua"), "package");
    EXPECT_EQ(*FileProxy::LoadFileBytes(Whole("x.lua"), "x.lua"), ToBytes("package"));
    fs::remove(Asset("x.lua"));
    EXPECT_EQ(FileProxy::LoadFile(Whole("x.lua"), "x.lua"), "archive");
    // The file is packed as only.lua and asked for as ONLY.lua: the archive lookup does not depend
    // on case.
    EXPECT_TRUE(FileProxy::IsFileExists(Whole("only.lua"), "ONLY.lua"));
    // The archive is not part of the packaged resources.
    EXPECT_FALSE(FileProxy::IsFileInSide("only.lua"));
    FileProxy::Release();
    // A missing file shows itself in three ways: false, an empty optional and an empty string.
    EXPECT_FALSE(FileProxy::IsFileExists(Whole("only.lua"), "only.lua"));
    EXPECT_FALSE(FileProxy::LoadFileBytes(Whole("only.lua"), "only.lua"));
    EXPECT_EQ(FileProxy::LoadFile(Whole("only.lua"), "only.lua"), "");
}

TEST_P(FileProxyTest, PrefixedGzipIsInflatedFromDiskAndPackageButNotFromTheArchive) {
    const Bytes stored = Prefixed(VelaZip::ZipClass::Compress(ToBytes("inflated text")));
    WriteFile(Disk("a.txt"), stored);
    WriteFile(Asset("b.txt"), stored);
    OpenArchive({{"c.txt", stored}});
    EXPECT_EQ(FileProxy::LoadFile(Whole("a.txt"), "a.txt"), "inflated text");
    EXPECT_EQ(FileProxy::LoadFile(Whole("b.txt"), "b.txt"), "inflated text");
    // An archive entry comes back byte for byte, prefix included, although the same bytes are
    // inflated when they come from disk or package.
    EXPECT_EQ(*FileProxy::LoadFileBytes(Whole("c.txt"), "c.txt"), stored);
}

TEST_P(FileProxyTest, PackagedAssetsEmptyMissingAndTheirPath) {
    WriteFile(Asset("empty.bytes"), {});
    auto empty = FileProxy::LoadFileBytes(Whole("empty.bytes"), "empty.bytes");
    // The optional keeps an empty file apart from a missing one: the first has a value with no
    // bytes, the second has no value. The string form gives "" for a missing file and cannot tell
    // the two apart.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(FileProxy::IsFileInSide("empty.bytes"));
    ASSERT_TRUE(FileProxy::LoadInSideBytes("empty.bytes"));
    EXPECT_FALSE(FileProxy::LoadFileBytes(Whole("none.bytes"), "none.bytes"));
    EXPECT_FALSE(FileProxy::LoadInSideBytes("none.bytes"));
    EXPECT_EQ(FileProxy::LoadFile(Whole("none.bytes"), "none.bytes"), "");
    EXPECT_FALSE(FileProxy::IsFileExists(Whole("none.bytes"), "none.bytes"));
    // Without the disk file the streaming-assets path is given, present or not.
    const std::string sa = engine::Application::streamingAssetsPath();
    EXPECT_EQ(FileProxy::GetFilePath(Whole("none.bytes"), "none.bytes"), sa + "/none.bytes");
    EXPECT_EQ(FileProxy::GetFilePath(Whole("empty.bytes"), "empty.bytes"), sa + "/empty.bytes");
    WriteFile(Disk("empty.bytes"), ToBytes("d"));
    EXPECT_EQ(FileProxy::GetFilePath(Whole("empty.bytes"), "empty.bytes"), Whole("empty.bytes"));
    // A missing file is an ordinary answer here and must not be logged as an error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_P(FileProxyTest, NamesLeavingThePackageAreRefused) {
    // The file really exists one level above the assets, so simply joining ../secret.txt to the
    // assets folder would find it; a miss therefore means that the name was refused.
    WriteFile(root / "package" / "secret.txt", ToBytes("outside the assets"));
    for (const std::string& name : std::vector<std::string>{"../secret.txt", "a/../../secret.txt", "..\\secret.txt",
                                   (root / "package" / "secret.txt").string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileProxy::IsFileInSide(name));
        EXPECT_FALSE(FileProxy::LoadInSideBytes(name));
        // The empty disk path takes the loose file out of the lookup, leaving the short name to
        // decide.
        EXPECT_FALSE(FileProxy::LoadFileBytes("", name));
        EXPECT_EQ(FileProxy::LoadFile("", name), "");
    }
}

// Runs every FileProxyTest case on both platforms. The generator's names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, FileProxyTest,
                         ::testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer),
                         [](const auto& info) { return std::string(engine::RuntimePlatformName(info.param)); });

class GzipPrefixTest : public EngineTest {
protected:
    void TearDown() override {
        FileProxy::SetMaxInflatedBytes(FileProxy::kDefaultMaxInflatedBytes);
        EngineTest::TearDown();
    }
};

TEST_F(GzipPrefixTest, ThePrefixRuleInflatesOnlyPrefixedGzip) {
    const Bytes gz = VelaZip::ZipClass::Compress(ToBytes("body"));
    // WriteUTF puts the byte count before the text, so the length test alone would accept this
    // buffer. The gzip magic has to match as well.
    VelaCommon::Utils::ByteArray str;
    str.WriteUTF("hello");  // one length-prefixed string: the prefix matches by accident
    struct Case {
        const char* what;
        Bytes in;
        Bytes out;
        // A warning is due only when prefix and magic both match and inflating then fails; every
        // other mismatch is plain data and passes silently.
        int warnings;
        std::string reason = "";  // what the warning says, when there is one
    };
    // Changing b[0] makes the length disagree with the body, so the gzip behind it is left alone.
    // The short case drops 6 bytes before the prefix is written: the length still matches, and the
    // failure comes from the gzip data itself.
    const std::vector<Case> cases = {
        {"three bytes", {1, 2, 3}, {1, 2, 3}, 0},
        {"prefixed gzip", Prefixed(gz), ToBytes("body"), 0},
        {"gzip without prefix", gz, gz, 0},
        {"gzip behind a wrong prefix", [&] { Bytes b = Prefixed(gz); b[0]++; return b; }(),
         [&] { Bytes b = Prefixed(gz); b[0]++; return b; }(), 0},
        {"length-prefixed string", str.Buffer(), str.Buffer(), 0},
        {"four zero bytes", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {"prefixed magic then garbage", Prefixed({0x1f, 0x8b, 9, 9, 9}), Prefixed({0x1f, 0x8b, 9, 9, 9}), 1,
         "unknown compression method"},
        {"prefixed gzip cut short", Prefixed(Bytes(gz.begin(), gz.end() - 6)),
         Prefixed(Bytes(gz.begin(), gz.end() - 6)), 1, "data cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the log so that the warnings counted below belong to this case alone.
        log.clear();
        auto out = FileProxy::GetDecodeBytes(c.in, "case");
        ASSERT_TRUE(out);
        EXPECT_EQ(*out, c.out);
        EXPECT_EQ(CountLog(engine::LogType::Warning), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(HasLog(engine::LogType::Warning,
                               "absFile : case  not inflated (gzip: " + c.reason + "); returned as stored"));
        }
    }
    // No input stays no output, so a failed read can be passed straight in; the string form turns
    // it into "".
    EXPECT_FALSE(FileProxy::GetDecodeBytes(std::nullopt));
    EXPECT_EQ(FileProxy::GetDecodeStr(std::nullopt), "");
    EXPECT_EQ(FileProxy::GetDecodeStr(Prefixed(gz)), "body");
}

TEST_F(GzipPrefixTest, InflatingStopsAtTheCap) {
    const Bytes big(4096, 'a');
    const Bytes stored = Prefixed(VelaZip::ZipClass::Compress(big));
    // The cap is inclusive: 4096 bytes of output fit a cap of 4096, and with 4095 the stored bytes
    // come back instead.
    FileProxy::SetMaxInflatedBytes(4096);
    EXPECT_EQ(*FileProxy::GetDecodeBytes(stored), big);
    FileProxy::SetMaxInflatedBytes(4095);
    EXPECT_EQ(*FileProxy::GetDecodeBytes(stored), stored);
    // The single warning belongs to the second call; output that exactly fills the cap raises
    // none.
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "not inflated (gzip: output passes the cap of 4095 bytes); returned as stored"));
    // A trailer that understates the size is caught by the size of the real output.
    Bytes lying = VelaZip::ZipClass::Compress(big);
    // The last four bytes of a gzip stream hold the uncompressed size, lowest byte first, so this
    // one claims 1 byte while it inflates to 4096. The cap is still 4095. DeCompress throws where
    // GetDecodeBytes falls back to the stored bytes.
    lying[lying.size() - 4] = 1;
    lying[lying.size() - 3] = lying[lying.size() - 2] = lying[lying.size() - 1] = 0;
    EXPECT_THROW(FileProxy::DeCompress(lying), std::length_error);  // the cap, not the trailer
}

}  // namespace
