/*
 * Checks where PlatformSetting gets its values: from the user's platform.json, from a packaged
 * file copied there on first run, or from built-in defaults. The static getters answer in each of
 * these states, and a failed load shows up as one logged error.
 */
#include "core/config/PlatformSetting.h"

#include "support/SettingsFixture.h"

namespace {

class PlatformSettingTest : public noxtest::SettingsTest {
protected:
    // The user's own copy, which initilize reads and, when it is absent, creates from the package.
    std::string PlatformFile() const { return AppPath::UserCfgPath + "/platform.json"; }
};

// No initilize here: the getters must work before an instance exists.
TEST_F(PlatformSettingTest, DefaultsWithoutASingleton) {
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(PlatformSetting::DeviceId(), "");
    EXPECT_EQ(PlatformSetting::AppTag(), "");
    EXPECT_EQ(PlatformSetting::SDKTag(), "");
    EXPECT_EQ(PlatformSetting::Licence(), "");
}

TEST_F(PlatformSettingTest, FirstRunCopiesThePackagedCopyNamedAfterTheAppTag) {
    InitSettings();
    const std::string json = R"({"channel":"9","deviceId":"dev","licence":"L","sdkTag":"s","appTag":"demo"})";
    WriteResource("config/platform_demo.json", json);
    // A decoy: channel "wrong" would show up if the untagged file were chosen over the tagged one.
    WriteResource("config/platform.json", R"({"channel":"wrong"})");
    PlatformSetting::initilize();
    // The copy is the packaged text plus a final newline, not a re-serialised form.
    EXPECT_EQ(ReadFile(PlatformFile()), json + std::string("\n"));
    EXPECT_EQ(PlatformSetting::Channel(), "9");
    EXPECT_EQ(PlatformSetting::DeviceId(), "dev");
    EXPECT_EQ(PlatformSetting::Licence(), "L");
    EXPECT_EQ(PlatformSetting::SDKTag(), "s");
    EXPECT_EQ(PlatformSetting::AppTag(), "demo");
}

TEST_F(PlatformSettingTest, ExistingFileWinsAndMissingKeysKeepDefaults) {
    InitSettings();
    WriteResource("config/platform_demo.json", R"({"channel":"9"})");
    WriteFile(PlatformFile(), R"({"deviceId":"abc"})");
    PlatformSetting::initilize();
    // The packaged "9" is not merged in; a key absent from the user's file falls back to the
    // default "0".
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(PlatformSetting::DeviceId(), "abc");
}

TEST_F(PlatformSettingTest, MissingOrUnreadableGivesDefaultsAndAnError) {
    InitSettings();
    PlatformSetting::initilize();
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "PlatformSetting: no platform configuration at " + PlatformFile()));

    // Release and the cleared log separate the two halves, so the single error counted below
    // belongs to the broken file.
    PlatformSetting::Release();
    log.clear();
    WriteFile(PlatformFile(), "{broken");
    PlatformSetting::initilize();
    // Text that cannot be parsed still leaves an instance, holding the defaults.
    ASSERT_NE(PlatformSetting::Instance(), nullptr);
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "PlatformSetting: " + PlatformFile() + " is unreadable (not JSON)"));
}

}  // namespace
