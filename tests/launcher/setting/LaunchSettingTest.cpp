#include "launcher/setting/LaunchSetting.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "launcher/setting/LauncherSettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::RuntimePlatform;
using VelaLauncher::Setting::LaunchSetting;

class LaunchSettingTest : public noxtest::LauncherSettingsTest {
protected:
    // What the data folder holds besides the engine's own cache folder.
    std::vector<std::string> DataEntries() const {
        std::vector<std::string> names;
        if (!fs::exists(DataDir())) return names;
        for (const auto& entry : fs::directory_iterator(DataDir()))
            if (entry.path().filename() != "cache") names.push_back(entry.path().filename().string());
        return names;
    }
};

// The base folder per platform: the persistent data folder on phones, the folder holding the
// data folder (the package folder here) elsewhere; the same base as the game side's.
struct PlatformCase {
    RuntimePlatform platform;
    bool underPersistentData;
};

class LaunchSettingPlatformTest : public noxtest::LauncherSettingsTest,
                                  public ::testing::WithParamInterface<PlatformCase> {
protected:
    void SetUp() override {
        platform = GetParam().platform;
        LauncherSettingsTest::SetUp();
    }
};

TEST_P(LaunchSettingPlatformTest, FoldersAreMadeBelowThePlatformsBaseFolder) {
    Package();
    ASSERT_TRUE(StartLauncher());
    const fs::path base = GetParam().underPersistentData ? fs::path(DataDir()) : root;
    const fs::path game = base / "game";
    const LaunchSetting& s = Launch();
    EXPECT_EQ(s.RootPath(), game.string());
    EXPECT_EQ(s.ScriptPath(), (game / "scripts").string());
    EXPECT_EQ(s.ResPath(), (game / "res").string());
    EXPECT_EQ(s.DllPath(), (game / "dll/").string());
    EXPECT_EQ(s.UserCfgPath(), (game / "config").string());
    for (const std::string* folder : {&s.RootPath(), &s.ScriptPath(), &s.ResPath(), &s.DllPath(), &s.UserCfgPath()})
        EXPECT_TRUE(fs::is_directory(*folder)) << *folder;
    // The game side resolves the same file to the same folder.
    AppSetting::initilize();
    EXPECT_EQ(AppPath::UserCfgPath, s.UserCfgPath());
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
}

INSTANTIATE_TEST_SUITE_P(Platforms, LaunchSettingPlatformTest,
                         ::testing::Values(PlatformCase{RuntimePlatform::Android, true},
                                           PlatformCase{RuntimePlatform::IPhonePlayer, true},
                                           PlatformCase{RuntimePlatform::WindowsPlayer, false},
                                           PlatformCase{RuntimePlatform::WindowsEditor, false},
                                           PlatformCase{RuntimePlatform::LinuxPlayer, false}));

TEST_F(LaunchSettingTest, DerivedPathsKeepADotInTheConfigFolderAndMissingKeysTakeDefaults) {
    Package(R"({"absRootPath":"game","absCfgPath":"conf.v2","absResourcePath":"res","entryCfg":"app.json",)"
            R"("platformCfg":"sub\\platform.cfg.json","installCfg":"install.txt","appTag":"demo"})");
    ASSERT_TRUE(LaunchSetting::Initilize());
    const LaunchSetting& s = Launch();
    const std::string game = DataDir() + "/game";
    EXPECT_EQ(s.InternalAppCfg(), "conf.v2/app");
    EXPECT_EQ(s.InternalPlatformCfg(), "conf.v2/sub/platform");
    EXPECT_EQ(s.InstallFlagFile(), game + "/conf.v2/install.txt");
    EXPECT_EQ(s.ClientTrace(), game + "/log/clienttrace.txt");
    EXPECT_EQ(s.ResInsideResFile(), "resources.mainfest");
    EXPECT_EQ(s.ResOutsideResFile(), game + "/res/resources.mainfest");
    EXPECT_EQ(s.cfg().absDllPath, "dll/");
    EXPECT_EQ(s.AbsCfgPath(), "conf.v2");
    EXPECT_EQ(s.AbsUserPath(), "conf.v2");
    EXPECT_EQ(s.SdkTag(), "");
    EXPECT_EQ(s.AABPath(), "");
    // The game side names the same packaged resources.
    AppSetting::initilize();
    EXPECT_EQ(AppSetting::InternalAppCfg(), s.InternalAppCfg());
    EXPECT_EQ(AppSetting::InternalPlatformCfg(), s.InternalPlatformCfg());
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// A path that would lead out of the data folder is refused with its key and replaced by the
// default; so is a value that is not text.
TEST_F(LaunchSettingTest, RefusedPathsFallBackToTheirDefaults) {
    struct Case {
        std::string key, json, expectInLog, expectedValue;
    };
    const std::vector<Case> cases = {
        {"absRootPath", "\"" + (root / "elsewhere").string() + "\"", "absolute", ""},
        {"absRootPath", "\"C:\\\\x\"", "absolute", ""},
        {"absScriptPath", "\"../x\"", "\"..\"", ""},
        {"absDllPath", "\"a/../../b\"", "\"..\"", "dll/"},
        {"absClientTrace", "\"\\\\\\\\server\\\\share\"", "absolute", "log/clienttrace.txt"},
        {"entryCfg", "\"../../app.json\"", "\"..\"", ""},
        {"absCfgPath", "7", "a number", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.json);
        ResetLauncher();
        log.clear();
        Package(R"({"absRootPath":"game","absCfgPath":"config","entryCfg":"app.json",")" + c.key + "\":" + c.json + "}");
        ASSERT_TRUE(LaunchSetting::Initilize());
        bool named = false;
        for (const auto& e : log)
            named |= e.type == engine::LogType::Error && e.message.find("\"" + c.key + "\"") != std::string::npos &&
                     e.message.find(c.expectInLog) != std::string::npos;
        EXPECT_TRUE(named);
        if (c.key == "absRootPath") EXPECT_EQ(Launch().cfg().absRootPath, c.expectedValue);
        if (c.key == "absDllPath") EXPECT_EQ(Launch().cfg().absDllPath, c.expectedValue);
        if (c.key == "absClientTrace") EXPECT_EQ(Launch().cfg().absClientTrace, c.expectedValue);
        // Every folder made lies inside the data folder.
        for (const std::string* folder : {&Launch().RootPath(), &Launch().ScriptPath(), &Launch().DllPath(),
                                          &Launch().UserCfgPath(), &Launch().ClientTrace()})
            EXPECT_EQ(fs::path(*folder).lexically_normal().string().rfind(DataDir(), 0), 0u) << *folder;
    }
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

TEST_F(LaunchSettingTest, WithoutTheCoreConfigurationTheStartFailsAndMakesNothing) {
    WriteResource("config/app.json", noxtest::kPackagedApp);
    WriteResource("config/platform_demo.json", noxtest::kPackagedPlatform);
    EXPECT_FALSE(StartLauncher());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "CoreCfg is not find"));
    EXPECT_FALSE(Launch().IsReady());
    EXPECT_EQ(Launch().RootPath(), "");
    EXPECT_FALSE(Launch().ClearCacheData());
    EXPECT_FALSE(Update().SaveUpdateSetting());
    // Nothing was made in the data folder.
    EXPECT_TRUE(DataEntries().empty());
}

TEST_F(LaunchSettingTest, AnUnreadableCoreConfigurationFailsTheStart) {
    WriteResource("Cfg/CoreCfg.json", "[1, 2]");
    EXPECT_FALSE(LaunchSetting::Initilize());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Cfg/CoreCfg is unreadable"));
    EXPECT_TRUE(DataEntries().empty());
}

// An empty absScriptPath names the root itself: that folder is skipped, the root's other
// files stay, the other folders and both configuration files go, and Reload makes both files
// again from the packaged resources.
TEST_F(LaunchSettingTest, ClearCacheDataSkipsAFolderThatNamesTheRoot) {
    Package(R"({"absRootPath":"game","absCfgPath":"config","absScriptPath":"","absResourcePath":"res",)"
            R"("entryCfg":"app.json","platformCfg":"platform.json","appTag":"demo"})");
    ASSERT_TRUE(StartLauncher());
    const std::string game = DataDir() + "/game";
    WriteFile(game + "/keep.txt", "root file");
    WriteFile(game + "/other/kept.txt", "root folder");
    WriteFile(game + "/res/a/b.bundle", "bundle");
    WriteFile(game + "/dll/code.dll", "code");
    WriteFile(UserFile("mine.txt"), "user file");
    ASSERT_TRUE(fs::exists(UserFile("app.json")));
    ASSERT_TRUE(fs::exists(UserFile("platform.json")));

    EXPECT_FALSE(Launch().ClearCacheData());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "absScriptPath"));
    EXPECT_EQ(ReadFile(game + "/keep.txt"), "root file");
    EXPECT_EQ(ReadFile(game + "/other/kept.txt"), "root folder");
    EXPECT_EQ(ReadFile(UserFile("mine.txt")), "user file");
    EXPECT_TRUE(fs::is_directory(game + "/res") && fs::is_empty(game + "/res"));
    EXPECT_TRUE(fs::is_directory(game + "/dll") && fs::is_empty(game + "/dll"));
    EXPECT_FALSE(fs::exists(UserFile("app.json")));
    EXPECT_FALSE(fs::exists(UserFile("platform.json")));

    VelaLauncher::Setting::UpdateSetting::Reload();
    VelaLauncher::Setting::PlatformSetting::Reload();
    EXPECT_EQ(ReadFile(UserFile("app.json")), Base64(noxtest::kPackagedApp) + "\n");
    EXPECT_EQ(ReadFile(UserFile("platform.json")), std::string(noxtest::kPackagedPlatform) + "\n");
}

TEST_F(LaunchSettingTest, ClearCacheDataEmptiesEveryConfiguredFolder) {
    Package();
    ASSERT_TRUE(StartLauncher());
    const std::string game = DataDir() + "/game";
    WriteFile(game + "/scripts/main.lua", "x");
    WriteFile(game + "/res/r.bundle", "x");
    WriteFile(game + "/dll/c.dll", "x");
    WriteFile(game + "/keep.txt", "root file");
    EXPECT_TRUE(Launch().ClearCacheData());
    for (const char* folder : {"/scripts", "/res", "/dll", "/config"})
        EXPECT_TRUE(fs::is_directory(game + folder) && fs::is_empty(game + folder)) << folder;
    EXPECT_EQ(ReadFile(game + "/keep.txt"), "root file");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
