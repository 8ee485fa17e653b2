// AppSetting reads the packaged core configuration once and resolves every folder from it.
// The record is kept even when the resource is missing or broken (defaults, logged), because
// every later service reads the paths; a folder that cannot be created is logged and the
// later ones are skipped, as construction must still complete.
#include "core/config/AppSetting.h"

#include <algorithm>
#include <filesystem>

#include "core/config/AppPath.h"
#include "core/config/ConfigJson.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::unique_ptr<AppSetting> AppSetting::instance_;

namespace {
constexpr int32_t kNeverSleep = -1;

std::string PackagedName(const std::string& folder, const std::string& file) {
    std::string name = VelaUtils::PathText::Join(folder, file);
    std::replace(name.begin(), name.end(), '\\', '/');
    return VelaUtils::FileUtils::RemoveExName(name);
}

// Android and iPhone: the persistent data folder and "/"; elsewhere the data folder up to and
// including its last "/".
std::string BaseFolder() {
    const engine::RuntimePlatform p = engine::Application::platform();
    if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer)
        return engine::Application::persistentDataPath() + "/";
    std::string data = engine::Application::dataPath();
    const size_t slash = data.rfind('/');
    return slash == std::string::npos ? data : data.substr(0, slash + 1);
}
}  // namespace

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

void AppSetting::build() {
    engine::Screen::SetSleepTimeout(kNeverSleep);

    if (auto asset = engine::Resources::Load(kCoreCfgResource)) {
        std::string error;
        auto tree = ConfigJson::ParseObject(asset->text(), error);
        if (!tree || !ConfigJson::MapRecord(*tree, cfg_, error))
            engine::Debug::LogError(std::string(kCoreCfgResource) + " is unreadable (" + error + "); the defaults are used");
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

    internalAppCfg_ = PackagedName(cfg_.absCfgPath, cfg_.entryCfg);
    internalPlatformCfg_ = PackagedName(cfg_.absCfgPath, cfg_.platformCfg);
    internalSdkCfg_ = PackagedName(cfg_.absCfgPath, cfg_.sdkCfg) + "_" + cfg_.appTag;

    try {
        for (const std::string* folder : {&rootPath_, &scriptPath_, &logPath_, &resPath_, &userCfgPath_}) {
            if (folder->empty() || std::filesystem::is_directory(*folder)) continue;
            std::filesystem::create_directories(*folder);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("初始化失败 ") + e.what());
    }
}
