#include "launcher/setting/PlatformSetting.h"

#include <filesystem>
#include <string>

#include "launcher/setting/LauncherSettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using VelaLauncher::Setting::PlatformSetting;

class LauncherPlatformSettingTest : public noxtest::LauncherSettingsTest {};

TEST_F(LauncherPlatformSettingTest, WithoutAnInstanceTheGettersGiveTheStaticDefaults) {
    ASSERT_EQ(PlatformSetting::Instance(), nullptr);
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(PlatformSetting::DeviceId(), "");
    EXPECT_EQ(PlatformSetting::SDKTag(), "");
    EXPECT_EQ(PlatformSetting::AppTag(), "");
    EXPECT_EQ(PlatformSetting::Default_Channel, "0");
}

TEST_F(LauncherPlatformSettingTest, TheFileIsMadeFromThePackagedCopyOfTheAppTag) {
    Package();
    ASSERT_TRUE(StartLauncher());
    EXPECT_EQ(PlatformSetting::Channel(), "7");
    EXPECT_EQ(PlatformSetting::DeviceId(), "dev-1");
    EXPECT_EQ(PlatformSetting::SDKTag(), "");
    EXPECT_EQ(PlatformSetting::AppTag(), "demo");
    // A file on disk wins over the packaged copy, and Reload reads it again.
    WriteFile(UserFile("platform.json"), R"({"channel":"9","sdkTag":"s"})");
    EXPECT_EQ(PlatformSetting::Channel(), "7");
    PlatformSetting::Reload();
    EXPECT_EQ(PlatformSetting::Channel(), "9");
    EXPECT_EQ(PlatformSetting::SDKTag(), "s");
    EXPECT_EQ(PlatformSetting::DeviceId(), "");
}

TEST_F(LauncherPlatformSettingTest, MissingOrBrokenFilesLeaveTheDefaults) {
    WriteResource("Cfg/CoreCfg.json", noxtest::kLaunchCfgJson);
    ASSERT_TRUE(StartLauncher());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "config/platform_demo"));
    EXPECT_FALSE(fs::exists(UserFile("platform.json")));
    EXPECT_EQ(PlatformSetting::Channel(), "0");

    WriteFile(UserFile("platform.json"), "[1]");
    log.clear();
    PlatformSetting::Reload();
    EXPECT_TRUE(HasLog(engine::LogType::Error, "is unreadable"));
    EXPECT_EQ(PlatformSetting::Channel(), "0");
    EXPECT_EQ(ReadFile(UserFile("platform.json")), "[1]");
}

}  // namespace
