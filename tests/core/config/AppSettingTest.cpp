#include "core/config/AppSetting.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "support/SettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::RuntimePlatform;

class AppSettingTest : public noxtest::SettingsTest {};

TEST_F(AppSettingTest, AndroidRootIsUnderPersistentData) {
    InitSettings();
    const std::string data = DataDir();
    EXPECT_EQ(AppPath::RootPath, data + "/game");
    EXPECT_EQ(AppPath::ScriptPath, data + "/game/scripts");
    EXPECT_EQ(AppPath::LogPath, data + "/game/log");
    EXPECT_EQ(AppPath::ResPath, data + "/game/res");
    EXPECT_EQ(AppPath::UserCfgPath, data + "/game/config");
    EXPECT_EQ(AppPath::ClientTrace, data + "/game/log/clienttrace.txt");
    EXPECT_EQ(AppPath::ConfigPath, data + "/game/scripts/tables");
    EXPECT_EQ(AppPath::MapNavConfigPath, data + "/game/scripts/map/nav");
    EXPECT_EQ(AppPath::MapAreaConfigPath, data + "/game/scripts/map/area");
    const AppSetting* s = AppSetting::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rootPath(), AppPath::RootPath);
    EXPECT_EQ(s->userCfgPath(), AppPath::UserCfgPath);
    for (const std::string* p : {&AppPath::RootPath, &AppPath::ScriptPath, &AppPath::LogPath, &AppPath::ResPath,
                                 &AppPath::UserCfgPath})
        EXPECT_TRUE(fs::is_directory(*p)) << *p;
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// The desktop platforms take the data folder (the package folder here) cut after its last
// "/": a data folder <root>/opt/app/Data gives the root <root>/opt/app/game.
class DesktopPathTest : public noxtest::SettingsTest, public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    void SetUp() override {
        platform = GetParam();
        SettingsTest::SetUp();
    }
    void Customize(engine::EngineOptions& options) override {
        options.packageDir = (root / "opt" / "app" / "Data").string();
    }
};

TEST_P(DesktopPathTest, RootIsBesideTheDataFolder) {
    InitSettings();
    EXPECT_EQ(AppPath::RootPath, (root / "opt" / "app" / "game").string());
    EXPECT_EQ(AppPath::UserCfgPath, (root / "opt" / "app" / "game" / "config").string());
    EXPECT_TRUE(fs::is_directory(AppPath::UserCfgPath));
}

INSTANTIATE_TEST_SUITE_P(Platforms, DesktopPathTest,
                         ::testing::Values(RuntimePlatform::WindowsPlayer, RuntimePlatform::WindowsEditor,
                                           RuntimePlatform::OSXEditor, RuntimePlatform::LinuxPlayer));

class IPhonePathTest : public noxtest::SettingsTest {
protected:
    void SetUp() override {
        platform = RuntimePlatform::IPhonePlayer;
        SettingsTest::SetUp();
    }
};

TEST_F(IPhonePathTest, RootIsUnderPersistentData) {
    InitSettings();
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/game");
}

TEST_F(AppSettingTest, GettersAndPackagedNames) {
    InitSettings(R"({"absRootPath":"a","absLogPath":"log","absCfgPath":"config","entryCfg":"cfg\\app.json",)"
                 R"("platformCfg":"plat\\form.json","sdkCfg":"sdk.cfg.json","appTag":"demo","sdkTag":"s",)"
                 R"("buildFrom":"ci","pkgFile":"main.pkg"})");
    EXPECT_EQ(AppSetting::AbsLogPath(), "alog");
    EXPECT_EQ(AppSetting::InternalAppCfg(), "config/cfg/app");
    EXPECT_EQ(AppSetting::InternalPlatformCfg(), "config/plat/form");
    EXPECT_EQ(AppSetting::InternalSDKCfg(), "config/sdk_demo");
    EXPECT_EQ(AppSetting::AppCfg(), "cfg\\app.json");
    EXPECT_EQ(AppSetting::AbsCfgPath(), "config");
    EXPECT_EQ(AppSetting::AbsUserPath(), "config");
    EXPECT_EQ(AppSetting::PkgFile(), "main.pkg");
    EXPECT_EQ(AppSetting::InternalRes(), "rreess");
    EXPECT_EQ(AppSetting::BuildFrom(), "ci");
    EXPECT_EQ(AppSetting::AppTag(), "demo");
    EXPECT_EQ(AppSetting::SdkTag(), "s");
    EXPECT_EQ(AppSetting::Cfg().absDllPath, "dll/");
}

TEST_F(AppSettingTest, InitilizeRunsOnceAndReleaseKeepsPaths) {
    InitSettings();
    const std::string rootPath = AppPath::RootPath;
    WriteResource("Cfg/CoreCfg.json", R"({"absRootPath":"other"})");
    AppSetting::initilize();
    EXPECT_EQ(AppPath::RootPath, rootPath);
    AppSetting::Release();
    EXPECT_EQ(AppSetting::Instance(), nullptr);
    EXPECT_EQ(AppPath::RootPath, rootPath);
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");  // defaults without a singleton
}

TEST_F(AppSettingTest, MissingCoreCfgGivesDefaultsAndAnError) {
    AppSetting::initilize();
    ASSERT_NE(AppSetting::Instance(), nullptr);
    EXPECT_TRUE(Logged("CoreCfg is not find"));
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
    EXPECT_EQ(AppPath::ClientTrace, DataDir() + "/log/clienttrace.txt");
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
    EXPECT_EQ(AppSetting::InternalRes(), "rreess");
}

TEST_F(AppSettingTest, UnreadableCoreCfgGivesDefaultsAndAnError) {
    for (const char* text : {"not json {", "[1,2]", "  ", "", "\"text\""}) {
        SCOPED_TRACE(text);
        AppSetting::Release();
        log.clear();
        InitSettings(text);
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, "Cfg/CoreCfg is unreadable ("));
        EXPECT_EQ(AppSetting::Cfg().absRootPath, "");
        EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
        EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
    }
}

TEST_F(AppSettingTest, EmptyObjectGivesDefaultsWithoutError) {
    InitSettings("{}");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
}

TEST_F(AppSettingTest, FolderCreationFailureIsLoggedAndConstructionCompletes) {
    // A plain file where the script folder should be: the later folders are not created.
    WriteFile(DataDir() + "/game/scripts", "x");
    InitSettings();
    ASSERT_NE(AppSetting::Instance(), nullptr);
    EXPECT_TRUE(Logged("初始化失败 "));
    EXPECT_TRUE(fs::is_directory(AppPath::RootPath));
    EXPECT_FALSE(fs::exists(AppPath::LogPath));
    EXPECT_FALSE(fs::exists(AppPath::UserCfgPath));
}

TEST_F(AppSettingTest, InstallAppWritesALine) {
    InitSettings();
    EXPECT_TRUE(AppSetting::InstallApp("v1.2"));
    EXPECT_EQ(ReadFile(AppPath::UserCfgPath + "/install.txt"), "v1.2\n");
    AppSetting::SetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(AppSettingTest, InstallAppWithoutAFileNameFails) {
    InitSettings(R"({"absCfgPath":"config"})");
    EXPECT_FALSE(AppSetting::InstallApp("v"));
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "InstallApp: cannot write " + DataDir() + "/config"));
}

}  // namespace
