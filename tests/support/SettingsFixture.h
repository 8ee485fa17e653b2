/*
 * Keeps process-wide configuration from leaking between tests and gives them files to work on. The
 * statics are reset before the engine starts and again before it is torn down. A test then writes
 * its files, calls InitSettings if it needs AppSetting, and looks at the results through ReadFile
 * and Logged.
 */
#pragma once
// An engine per test with the configuration singletons and static values reset, and helpers
// to place packaged resources and user files.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "core/config/RuntimeSetting.h"
#include "core/config/ScreenConfig.h"
#include "core/stores/UserAuthConfig.h"
#include "core/stores/UserSocialityConfig.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

namespace noxtest {

// A core configuration with every folder set.
inline constexpr const char* kCoreCfgJson =
    R"({"absRootPath":"game","absScriptPath":"scripts","absLogPath":"log","absResourcePath":"res",)"
    R"("absCfgPath":"config","absConfigPath":"tables","mapCfgPah":"map/nav","mapAreaCfgPath":"map/area",)"
    R"("entryCfg":"app.json","platformCfg":"platform.json","sdkCfg":"sdk.json","appTag":"demo",)"
    R"("installCfg":"install.txt","mainfest":"res"})";

class SettingsTest : public EngineTest {
protected:
    // The reset runs first, so the engine never starts with values left by an earlier test in the
    // same process.
    void SetUp() override {
        ResetStatics();
        EngineTest::SetUp();
    }
    // The singletons are released while the engine is still there, before the base teardown.
    void TearDown() override {
        ResetStatics();
        EngineTest::TearDown();
    }

    static void ResetStatics() {
        AppSetting::Release();
        AppConfig::Release();
        PlatformSetting::Release();
        UserSocialityConfig::Release();
        UserAuthConfig::Release();
        for (std::string* p : {&AppPath::RootPath, &AppPath::ScriptPath, &AppPath::LogPath, &AppPath::UserCfgPath,
                               &AppPath::ClientTrace, &AppPath::ResPath, &AppPath::ConfigPath,
                               &AppPath::MapNavConfigPath, &AppPath::MapAreaConfigPath})
            p->clear();
        RuntimeSetting::isAndroidSim = RuntimeSetting::isSimqualityDevice = RuntimeSetting::isAndroid64bit = false;
        ScreenConfig::quality = 0;
        // The logical and the real size start equal, so any scale between the two is 1 until a
        // test changes one of them.
        ScreenConfig::SCREEN_WIDTH = ScreenConfig::REAL_SCREEN_WIDTH = 1280;
        ScreenConfig::SCREEN_HEIGHT = ScreenConfig::REAL_SCREEN_HEIGHT = 720;
    }

    // A packaged resource file, relative to the resource folder (with its extension).
    void WriteResource(const std::string& relative, const std::string& text) {
        WriteFile(engine::Resources::Folder() + "/" + relative, text);
    }
    // Missing parent folders are made and existing ones are left as they are. An existing file is
    // replaced, and binary mode keeps line ends exactly as given.
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        return base::ReadFileText(path).value_or("");  // a missing file reads as empty
    }
    // The core configuration packaged, then AppSetting built.
    void InitSettings(const std::string& coreCfg = kCoreCfgJson) {
        WriteResource("Cfg/CoreCfg.json", coreCfg);
        AppSetting::initilize();
    }
    std::string DataDir() const { return (root / "data").string(); }
    // Looks for a case-sensitive part of the message, at any log level; the stack trace is not
    // searched.
    bool Logged(const std::string& part) const {
        for (const auto& e : log)
            if (e.message.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace noxtest
