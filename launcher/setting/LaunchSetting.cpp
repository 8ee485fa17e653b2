// LaunchSetting reads the core configuration once and resolves the launcher's folders from
// it. Unlike the game side's AppSetting, which carries on with defaults, a launcher without
// the core configuration stops: it would otherwise make and clear folders directly in the
// base folder. Each folder is made on its own so one failure does not keep the others away.
#include "launcher/setting/LaunchSetting.h"

#include <exception>
#include <string_view>

#include "core/config/AppSetting.h"
#include "core/config/ConfigJson.h"
#include "core/config/CoreCfgRule.h"
#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace VelaLauncher::Setting {

using VelaCommon::Utils::FileUtils;

std::unique_ptr<LaunchSetting> LaunchSetting::instance_;

namespace {
constexpr int32_t kNeverSleep = -1;

bool IsPathKey(std::string_view key) { return key != "appTag" && key != "sdkTag"; }
}  // namespace

bool LaunchSetting::Initilize() {
    if (!instance_) {
        instance_.reset(new LaunchSetting());
        instance_->init();
    }
    return instance_->ready_;
}

LaunchSetting* LaunchSetting::Instance() {
    if (!instance_) Initilize();
    return instance_.get();
}

void LaunchSetting::Release() { instance_.reset(); }

std::string LaunchSetting::ResOutsideResFile() const { return FileUtils::GetFullPath(resPath_, cfg_.absResInitFile); }

void LaunchSetting::init() {
    engine::Screen::SetSleepTimeout(kNeverSleep);
    if (!readCoreCfg()) return;

    // The same base folder as the game side's, so both sides name the same files.
    const std::string base = AppSetting::BaseFolder();
    rootPath_ = FileUtils::GetFullPath(base, cfg_.absRootPath);
    scriptPath_ = FileUtils::GetFullPath(rootPath_, cfg_.absScriptPath);
    resPath_ = FileUtils::GetFullPath(rootPath_, cfg_.absResourcePath);
    dllPath_ = FileUtils::GetFullPath(rootPath_, cfg_.absDllPath);
    userCfgPath_ = FileUtils::GetFullPath(rootPath_, cfg_.absCfgPath);
    clientTrace_ = FileUtils::GetFullPath(rootPath_, cfg_.absClientTrace);
    internalAppCfg_ = CoreCfgRule::PackagedName(cfg_.absCfgPath, cfg_.entryCfg);
    internalPlatformCfg_ = CoreCfgRule::PackagedName(cfg_.absCfgPath, cfg_.platformCfg);
    installFlag_ = FileUtils::GetFullPath(userCfgPath_, cfg_.installCfg);
    ready_ = true;
    makeFolders();
}

bool LaunchSetting::readCoreCfg() {
    auto asset = engine::Resources::Load(kCoreCfgResource);
    if (!asset) {
        engine::Debug::LogError("CoreCfg is not find");
        return false;
    }
    const std::string text = asset->text();
    engine::Resources::UnloadAsset(asset);
    std::string error;
    auto tree = ConfigJson::ParseObject(text, error);
    LaunchCfg read;
    if (!tree || !ConfigJson::MapRecord(*tree, read, error)) {
        engine::Debug::LogError(std::string(kCoreCfgResource) + " is unreadable (" + error +
                                "); the launcher cannot start");
        return false;
    }
    CoreCfgRule::CheckTextValues(text, read, IsPathKey, kCoreCfgResource);
    cfg_ = std::move(read);
    return true;
}

bool LaunchSetting::makeFolders() {
    bool ok = true;
    for (const std::string* folder : {&rootPath_, &scriptPath_, &resPath_, &dllPath_, &userCfgPath_}) {
        try {
            FileUtils::CheckDirection(*folder);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("初始化失败 ") + e.what());
            ok = false;
        }
    }
    return ok;
}

bool LaunchSetting::ClearCacheData() {
    if (!ready_) {
        engine::Debug::LogError("ClearCacheData: the core configuration was not read; nothing is cleared");
        return false;
    }
    bool ok = true;
    struct Folder {
        const char* key;
        const std::string& name;
        const std::string& path;
    };
    for (const Folder& f : {Folder{"absScriptPath", cfg_.absScriptPath, scriptPath_},
                            Folder{"absResourcePath", cfg_.absResourcePath, resPath_},
                            Folder{"absDllPath", cfg_.absDllPath, dllPath_}}) {
        if (!CoreCfgRule::NamesSubfolder(f.name)) {
            engine::Debug::LogError(std::string("ClearCacheData: ") + f.key + " \"" + f.name +
                                    "\" names the root folder itself, not a folder below it; it is not cleared");
            ok = false;
            continue;
        }
        // DeleteFiles never throws; it logs each path it could not delete.
        const VelaUtils::DeleteFilesResult result = FileUtils::DeleteFiles(f.path);
        if (!result.failed.empty()) ok = false;
    }
    for (const std::string* file : {&cfg_.entryCfg, &cfg_.platformCfg}) {
        // An empty name would be the user configuration folder itself.
        if (!CoreCfgRule::NamesSubfolder(*file)) continue;
        try {
            FileUtils::DelFile(FileUtils::GetFullPath(userCfgPath_, *file));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("初始化失败 ") + e.what());
            ok = false;
        }
    }
    return makeFolders() && ok;
}

}  // namespace VelaLauncher::Setting
