/*
 * Checks how the application configuration is found, decoded and defaulted, and when it says an
 * update is due. A test first calls InitSettings, which sets the paths, then places a packaged
 * resource or a user file, and then loads the record. The record is a process-wide singleton that
 * loads once, so a test that changes a file has to release the record before the change can be
 * seen. The user's file, once it exists, wins over the packaged copy.
 */
#include "core/config/AppConfig.h"

#include <filesystem>

#include "core/io/FileUtils.h"
#include "platform/engine/Time.h"
#include "support/SettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::RuntimePlatform;

// Compared character by character with the decoded user file, so its spacing and key order matter.
constexpr const char* kAppJson =
    R"({"language":"en","log":3,"clientVersion":"1.2.0","resVersion":"7","isdevelop":true,)"
    R"("encryptKey":"k3y-secret","t":0,"sh":0,"offset":0,"isShowLoading":false})";

class AppConfigTest : public noxtest::SettingsTest {
protected:
    // Meaningful only after InitSettings, which sets UserCfgPath.
    std::string ConfigFile() const { return AppPath::UserCfgPath + "/app.json"; }
    // The record, loaded from the current files when there is none.
    static AppConfig& Load() {
        // Does nothing when a record exists, so a file changed since the last load goes unnoticed
        // here.
        AppConfig::initilize();
        return *AppConfig::Instance();
    }
    // Loads a fresh record from the current files.
    static AppConfig& Reload() {
        // References returned by an earlier Load belong to the released record and must not be
        // used afterwards.
        AppConfig::Release();
        return Load();
    }
};

TEST_F(AppConfigTest, FirstRunWritesBase64LineAndReadsItBack) {
    InitSettings();
    WriteResource("config/app.json", kAppJson);
    AppConfig& c = Load();
    const std::string file = ReadFile(ConfigFile());
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), '\n');
    // The first newline is also the last character, so the file is exactly one line.
    EXPECT_EQ(file.find('\n'), file.size() - 1);
    EXPECT_TRUE(VelaUtils::FileUtils::IsBase64Formatted(file));
    EXPECT_EQ(VelaUtils::FileUtils::FromBase64String(file.substr(0, file.size() - 1)), kAppJson);
    EXPECT_EQ(c.language, "en");
    EXPECT_EQ(c.log, 3);
    EXPECT_EQ(c.clientVersion, "1.2.0");
    EXPECT_EQ(c.resVersion, "7");
    EXPECT_TRUE(c.isdevelop);
    EXPECT_EQ(c.encryptKey, "k3y-secret");
    // Keys missing from the file keep their defaults.
    EXPECT_FALSE(c.update_url.has_value());
    EXPECT_EQ(c.absIconPath, "icon/");
    EXPECT_TRUE(c.needUpdate);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);

    // The file is created only when missing; deleting it makes the next start write it again.
    WriteResource("config/app.json", R"({"log":1})");
    // The user file still holds the first text, so the new packaged value 1 is not seen.
    EXPECT_EQ(Reload().log, 3);
    fs::remove(ConfigFile());
    EXPECT_EQ(Reload().log, 1);
    EXPECT_TRUE(fs::exists(ConfigFile()));
}

TEST_F(AppConfigTest, PackagedCopyAlreadyInBase64IsCopiedUnchanged) {
    InitSettings();
    const std::string encoded = VelaUtils::FileUtils::ToBase64String(kAppJson);
    WriteResource("config/app.json", encoded);
    EXPECT_EQ(Load().log, 3);
    // Encoding the text a second time would give a different line; only the newline is added.
    EXPECT_EQ(ReadFile(ConfigFile()), encoded + "\n");
}

TEST_F(AppConfigTest, PlainJsonFileIsReadUnchanged) {
    InitSettings();
    WriteFile(ConfigFile(), std::string(R"({"log":2,"uplog_url":"http://u"})") + "\n");
    AppConfig& c = Load();
    EXPECT_EQ(c.log, 2);
    EXPECT_EQ(c.uplog_url, "http://u");
}

// uoffset is derived from offset on each load: 4096 replaces the 12 in the file, a missing offset
// gives 0, and -5 gives 0 with an error.
TEST_F(AppConfigTest, OffsetSetsUoffsetWhateverTheFileSays) {
    InitSettings();
    WriteFile(ConfigFile(), R"({"offset":4096,"uoffset":12})");
    EXPECT_EQ(Load().uoffset, 4096u);
    WriteFile(ConfigFile(), R"({"uoffset":12})");
    EXPECT_EQ(Reload().uoffset, 0u);
    WriteFile(ConfigFile(), R"({"offset":-5})");
    EXPECT_EQ(Reload().uoffset, 0u);
    // Counts over all three loads, so the first two logged no error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "AppConfig: offset -5 is negative; 0 is used"));
}

class AppConfigPlatformTest : public AppConfigTest, public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the set-up already sees the platform under test.
        platform = GetParam();
        AppConfigTest::SetUp();
    }
};

// Android, iPhone and the Windows player read the release copy, the others "<name>_debug".
TEST_P(AppConfigPlatformTest, PackagedCopyByPlatform) {
    InitSettings();
    WriteResource("config/app.json", R"({"log":1})");
    WriteResource("config/app_debug.json", R"({"log":2})");
    const bool release = GetParam() == RuntimePlatform::Android || GetParam() == RuntimePlatform::IPhonePlayer ||
                         GetParam() == RuntimePlatform::WindowsPlayer;
    // The two copies differ only in log, so its value tells which one was read.
    EXPECT_EQ(Load().log, release ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Platforms, AppConfigPlatformTest,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                                           RuntimePlatform::WindowsPlayer, RuntimePlatform::WindowsEditor,
                                           RuntimePlatform::LinuxPlayer));

TEST_F(AppConfigTest, MissingEverywhereGivesDefaultsAndAnError) {
    InitSettings();
    AppConfig& c = Load();
    // With no packaged copy to take, no user file is created either.
    EXPECT_FALSE(fs::exists(ConfigFile()));
    EXPECT_EQ(c.log, 0);
    EXPECT_TRUE(c.needUpdate);
    EXPECT_FALSE(c.language.has_value());
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "AppConfig: no application configuration at " + ConfigFile()));
}

TEST_F(AppConfigTest, UnreadableFileGivesDefaultsWithoutLeakingTheKey) {
    InitSettings();
    // In order: empty, not JSON, an array instead of an object, a text where a number belongs, and
    // a number too large for the 32-bit t.
    for (const char* text : {"", "garbage", "[1]", R"({"encryptKey":"k3y-secret","log":"many"})",
                             R"({"encryptKey":"k3y-secret","t":99999999999})"}) {
        SCOPED_TRACE(text);
        log.clear();
        WriteFile(ConfigFile(), VelaUtils::FileUtils::ToBase64String(text));
        AppConfig& c = Reload();
        EXPECT_EQ(c.log, 0);
        // One bad field discards the whole record, so the valid encryptKey beside it is not kept.
        EXPECT_EQ(c.encryptKey, "");
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, "AppConfig: " + ConfigFile() + " is unreadable ("));
        EXPECT_FALSE(Logged("k3y-secret"));
    }
}

TEST_F(AppConfigTest, NullTextsReadAsTheLibraryGivesThem) {
    InitSettings();
    WriteFile(ConfigFile(), R"({"language":null,"update_url":"http://up"})");
    AppConfig& c = Load();
    EXPECT_EQ(c.update_url, "http://up");
    // The JSON library reads a null as the text "null".
    EXPECT_EQ(c.language, "null");
    // A missing key, unlike a null one, leaves the optional empty.
    EXPECT_FALSE(c.update_list.has_value());
}

TEST_F(AppConfigTest, UpdateNeededAtTheIntervalBoundary) {
    InitSettings();
    const int64_t now = engine::Time::WallClockMilliseconds() / 1000;
    AppConfig c;
    c.needUpdate = false;
    // A t of zero or below means there is no time to count from, so it never makes an update due,
    // however long ago it would be.
    c.t = 0;
    EXPECT_FALSE(c.IsNeedUpdate());
    c.t = -1;
    EXPECT_FALSE(c.IsNeedUpdate());
    // The flag alone is enough, even while t is still -1.
    c.needUpdate = true;
    EXPECT_TRUE(c.IsNeedUpdate());

    c.needUpdate = false;
    // sh counts hours and t seconds: 1 gives an interval of 3600 s, and the update is due only
    // when more than that has passed.
    c.sh = 1;
    c.t = static_cast<int32_t>(now - 3600);  // exactly the interval: not yet
    EXPECT_FALSE(c.IsNeedUpdate());
    c.t = static_cast<int32_t>(now - 3601);
    EXPECT_TRUE(c.IsNeedUpdate());

    // The clock passing the boundary turns it on.
    c.t = static_cast<int32_t>(now - 3600);
    // 31 frames of 1/30 s are a little over one second, which takes the elapsed time from 3600 to
    // 3601 s.
    Frames(31);
    EXPECT_TRUE(c.IsNeedUpdate());
}

TEST_F(AppConfigTest, InitilizeLoadsOnce) {
    InitSettings();
    WriteFile(ConfigFile(), R"({"log":2})");
    AppConfig::initilize();
    // The second initilize finds a record and does not read this file, so log stays 2.
    WriteFile(ConfigFile(), R"({"log":3})");
    AppConfig::initilize();
    EXPECT_EQ(AppConfig::Instance()->log, 2);
    AppConfig::Release();
    EXPECT_EQ(AppConfig::Instance(), nullptr);
}

}  // namespace
