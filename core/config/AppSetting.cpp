// AppSetting reads the packaged core configuration once and resolves every folder from it.
// The record is kept even when the resource is missing or broken (defaults, logged), because
// every later service reads the paths; a folder that cannot be created is logged and the
// later ones are skipped, as construction must still complete.
#include "core/config/AppSetting.h"

#include <filesystem>
#include <string_view>

#include "core/config/AppPath.h"
#include "core/config/ConfigJson.h"
#include "core/config/CoreCfgRule.h"
#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::unique_ptr<AppSetting> AppSetting::instance_;

namespace {
constexpr int32_t kNeverSleep = -1;

// The keys of CoreCfg whose text is a name, not a path below a folder.
bool IsPathKey(std::string_view key) {
    return key != "buildFrom" && key != "appTag" && key != "sdkTag" && key != "lowQualityModel";
}

}  // namespace

std::string AppSetting::BaseFolder() {
    if (engine::Application::isMobilePlatform()) return engine::Application::persistentDataPath() + "/";
    std::string data = engine::Application::dataPath();
    const size_t slash = data.rfind('/');
    return slash == std::string::npos ? data : data.substr(0, slash + 1);
}

AppSetting::AppSetting() = default;

void AppSetting::initilize() {
    if (instance_) return;
    instance_.reset(new AppSetting());
    instance_->build();
}

void AppSetting::Release() { instance_.reset(); }

AppSetting* AppSetting::Instance() { return instance_.get(); }

const AppSetting::CoreCfg& AppSetting::Cfg() {
    static const CoreCfg defaults;
    return instance_ ? instance_->cfg_ : defaults;
}

std::string AppSetting::InternalAppCfg() { return instance_ ? instance_->internalAppCfg_ : std::string(); }
std::string AppSetting::InternalPlatformCfg() { return instance_ ? instance_->internalPlatformCfg_ : std::string(); }
std::string AppSetting::InternalSDKCfg() { return instance_ ? instance_->internalSdkCfg_ : std::string(); }

void AppSetting::SetFrameRate(int32_t frames) { engine::Application::SetTargetFrameRate(frames); }

bool AppSetting::InstallApp(const std::string& text) {
    const std::string file = VelaUtils::PathText::Join(AppPath::UserCfgPath, Cfg().installCfg);
    try {
        VelaUtils::FileUtils::SaveFile(file, text);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("InstallApp: cannot write " + file + ": " + e.what());
        return false;
    }
}

// Each value of the wrong kind, and each path that would lead out of the data folder, is
// logged with its key and replaced by its default (CoreCfgRule, shared with the launcher).
void AppSetting::checkValues(std::string_view text) {
    CoreCfgRule::CheckTextValues(text, cfg_, IsPathKey, kCoreCfgResource);
}

void AppSetting::build() {
    engine::Screen::SetSleepTimeout(kNeverSleep);

    if (auto asset = engine::Resources::Load(kCoreCfgResource)) {
        std::string error;
        auto tree = ConfigJson::ParseObject(asset->text(), error);
        if (!tree || !ConfigJson::MapRecord(*tree, cfg_, error))
            engine::Debug::LogError(std::string(kCoreCfgResource) + " is unreadable (" + error + "); the defaults are used");
        else
            checkValues(asset->text());
        engine::Resources::UnloadAsset(asset);
    } else {
        engine::Debug::LogError("CoreCfg is not find");
    }

    const std::string base = BaseFolder();
    rootPath_ = AppPath::RootPath = VelaUtils::PathText::Join(base, cfg_.absRootPath);
    scriptPath_ = AppPath::ScriptPath = VelaUtils::PathText::Join(rootPath_, cfg_.absScriptPath);
    logPath_ = AppPath::LogPath = VelaUtils::PathText::Join(rootPath_, cfg_.absLogPath);
    resPath_ = AppPath::ResPath = VelaUtils::PathText::Join(rootPath_, cfg_.absResourcePath);
    userCfgPath_ = AppPath::UserCfgPath = VelaUtils::PathText::Join(rootPath_, cfg_.absCfgPath);
    clientTrace_ = AppPath::ClientTrace = VelaUtils::PathText::Join(rootPath_, cfg_.absClientTrace);
    AppPath::ConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.absConfigPath);
    AppPath::MapNavConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.mapCfgPah);
    AppPath::MapAreaConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.mapAreaCfgPath);

    internalAppCfg_ = CoreCfgRule::PackagedName(cfg_.absCfgPath, cfg_.entryCfg);
    internalPlatformCfg_ = CoreCfgRule::PackagedName(cfg_.absCfgPath, cfg_.platformCfg);
    internalSdkCfg_ = CoreCfgRule::PackagedName(cfg_.absCfgPath, cfg_.sdkCfg) + "_" + cfg_.appTag;

    try {
        for (const std::string* folder : {&rootPath_, &scriptPath_, &logPath_, &resPath_, &userCfgPath_}) {
            if (folder->empty() || std::filesystem::is_directory(*folder)) continue;
            std::filesystem::create_directories(*folder);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("初始化失败 ") + e.what());
    }
}
