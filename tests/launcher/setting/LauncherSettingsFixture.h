#pragma once
// An engine per test with the launcher's settings (and the game side's) reset, and the
// launcher's packaged resources at hand.
#include <string>

#include "core/io/FileUtils.h"
#include "core/text/Base64.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/setting/PlatformSetting.h"
#include "launcher/setting/UpdateSetting.h"
#include "support/SettingsFixture.h"

namespace noxtest {

// A core configuration with the launcher's keys; the packaged configurations live in
// "config/": "config/app" (and "_debug"), "config/platform_demo".
inline constexpr const char* kLaunchCfgJson =
    R"({"absRootPath":"game","absCfgPath":"config","absScriptPath":"scripts","absResourcePath":"res",)"
    R"("entryCfg":"app.json","platformCfg":"platform.json","installCfg":"install.txt","appTag":"demo",)"
    R"("sdkTag":"core-sdk"})";
inline constexpr const char* kPackagedApp =
    R"({"clientVersion":"1.0.0","resVersion":"0","log":2,"needUpdate":false,"encryptKey":"k-secret-1"})";
inline constexpr const char* kPackagedDebugApp =
    R"({"clientVersion":"1.0.0","resVersion":"0","log":3,"isdevelop":true,"encryptKey":"k-secret-1"})";
inline constexpr const char* kPackagedPlatform = R"({"channel":"7","deviceId":"dev-1","sdkTag":"","appTag":"demo"})";

class LauncherSettingsTest : public SettingsTest {
protected:
    void SetUp() override {
        ResetLauncher();
        SettingsTest::SetUp();
    }
    void TearDown() override {
        ResetLauncher();
        SettingsTest::TearDown();
    }
    static void ResetLauncher() {
        VelaLauncher::Setting::UpdateSetting::Release();
        VelaLauncher::Setting::PlatformSetting::Release();
        VelaLauncher::Setting::LaunchSetting::Release();
    }

    // The core configuration and the packaged application and platform configurations.
    void Package(const std::string& coreCfg = kLaunchCfgJson, const std::string& app = kPackagedApp) {
        WriteResource("Cfg/CoreCfg.json", coreCfg);
        WriteResource("config/app.json", app);
        WriteResource("config/app_debug.json", kPackagedDebugApp);
        WriteResource("config/platform_demo.json", kPackagedPlatform);
    }
    // The launcher's start: its three settings, as the launcher makes them.
    bool StartLauncher() {
        const bool ready = VelaLauncher::Setting::LaunchSetting::Initilize();
        VelaLauncher::Setting::PlatformSetting::initilize();
        VelaLauncher::Setting::UpdateSetting::Initilize();
        return ready;
    }
    // A second start of the process: the settings made again from what is on disk.
    bool RestartLauncher() {
        ResetLauncher();
        return StartLauncher();
    }
    static VelaLauncher::Setting::LaunchSetting& Launch() { return *VelaLauncher::Setting::LaunchSetting::Instance(); }
    static VelaLauncher::Setting::UpdateSetting& Update() { return *VelaLauncher::Setting::UpdateSetting::Instance(); }

    std::string UserFile(const std::string& name) const { return DataDir() + "/game/config/" + name; }
    static std::string Base64(const std::string& text) { return VelaUtils::Base64::Encode(text); }
    static std::string Decoded(const std::string& text) { return VelaCommon::Utils::FileUtils::FromBase64String(text); }
};

}  // namespace noxtest
