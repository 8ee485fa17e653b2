#pragma once
// The launcher's folder layout, resolved from the packaged core configuration "Cfg/CoreCfg".
//
// Initilize builds the singleton once: it keeps the screen from sleeping, maps the resource
// (JSON, keys named as LaunchCfg's fields) onto LaunchCfg, resolves the folders below the
// platform's base folder and creates them. The launcher cannot run without the resource: when
// it is missing ("CoreCfg is not find") or is not a JSON object, that is logged, no path is
// resolved, no folder is made, and Initilize reports the failed start. A value that is not
// text, and a path value (every key but appTag and sdkTag) that is absolute or has a ".."
// part, is logged with its key and its default used, by the rule the game side applies to the
// same file (CoreCfgRule), so every folder and file made from it lies inside the data folder.
// Main thread.
//
// A single instance: created by Initilize (or the first Instance), released by Release.
#include <memory>
#include <string>

#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Setting {

class LaunchSetting {
public:
    // The core configuration; missing keys keep these defaults.
    struct LaunchCfg {
        NOX_TYPE(LaunchCfg)
        std::string absRootPath;      // root folder below the platform's base folder
        std::string absCfgPath;       // user configuration folder below the root; also the
                                      // folder of the packaged configuration resources
        std::string absScriptPath;    // script folder below the root
        std::string absResourcePath;  // resource folder below the root
        std::string entryCfg;         // file name of the application configuration
        std::string platformCfg;      // file name of the platform configuration
        std::string installCfg;       // file name of the install-flag file
        std::string appTag;           // application tag (fall-back of the platform configuration)
        std::string sdkTag;           // SDK agent tag (fall-back)
        std::string absDllPath = "dll/";
        std::string absClientTrace = "log/clienttrace.txt";
        std::string absResInitFile = "resources.mainfest";  // proves the resources are installed
        std::string aabPath;
    };

    static constexpr const char* kCoreCfgResource = "Cfg/CoreCfg";

    // Builds the singleton once (later calls do nothing) and says whether the launcher can
    // run: false when the core configuration is missing or unreadable.
    static bool Initilize();
    // The singleton, built by Initilize on first use.
    static LaunchSetting* Instance();
    // Drops the singleton (tests; the launcher keeps it for the process). Idempotent.
    static void Release();

    // Whether the core configuration was read and the paths resolved.
    bool IsReady() const { return ready_; }
    const LaunchCfg& cfg() const { return cfg_; }

    // Resolved folders and files (empty when not ready).
    const std::string& RootPath() const { return rootPath_; }
    const std::string& ScriptPath() const { return scriptPath_; }
    const std::string& ResPath() const { return resPath_; }
    const std::string& DllPath() const { return dllPath_; }
    const std::string& UserCfgPath() const { return userCfgPath_; }
    const std::string& ClientTrace() const { return clientTrace_; }
    const std::string& InstallFlagFile() const { return installFlag_; }
    // Engine resource names of the packaged application and platform configurations:
    // absCfgPath joined with entryCfg (platformCfg), the file name's extension dropped.
    const std::string& InternalAppCfg() const { return internalAppCfg_; }
    const std::string& InternalPlatformCfg() const { return internalPlatformCfg_; }

    const std::string& AppCfg() const { return cfg_.entryCfg; }
    const std::string& PlatformCfg() const { return cfg_.platformCfg; }
    const std::string& AppTag() const { return cfg_.appTag; }
    const std::string& SdkTag() const { return cfg_.sdkTag; }
    const std::string& AbsCfgPath() const { return cfg_.absCfgPath; }
    const std::string& AbsUserPath() const { return cfg_.absCfgPath; }
    const std::string& AABPath() const { return cfg_.aabPath; }
    const std::string& ResInsideResFile() const { return cfg_.absResInitFile; }
    // The installed-resources marker inside the resource folder.
    std::string ResOutsideResFile() const;

    // Empties the script, resource and code folders, deletes the application and platform
    // configuration files and makes the folders again, so that the settings' Reload builds
    // both files anew from the packaged resources. A folder is cleared only when its
    // configured name names a folder below the root (CoreCfgRule::NamesSubfolder): an empty
    // name would name the root itself, so that folder is skipped with a logged error and
    // nothing else under the root is touched. False, with each failure logged, when anything
    // was skipped or could not be deleted; nothing throws.
    bool ClearCacheData();

private:
    LaunchSetting() = default;
    void init();
    bool readCoreCfg();
    bool makeFolders();

    bool ready_ = false;
    LaunchCfg cfg_;
    std::string rootPath_, scriptPath_, resPath_, dllPath_, userCfgPath_, clientTrace_, installFlag_;
    std::string internalAppCfg_, internalPlatformCfg_;
    static std::unique_ptr<LaunchSetting> instance_;
};

}  // namespace VelaLauncher::Setting

NOX_DESCRIBE(VelaLauncher::Setting::LaunchSetting::LaunchCfg) {
    using C = VelaLauncher::Setting::LaunchSetting::LaunchCfg;
    t.Field("absRootPath", &C::absRootPath);
    t.Field("absCfgPath", &C::absCfgPath);
    t.Field("absScriptPath", &C::absScriptPath);
    t.Field("absResourcePath", &C::absResourcePath);
    t.Field("entryCfg", &C::entryCfg);
    t.Field("platformCfg", &C::platformCfg);
    t.Field("installCfg", &C::installCfg);
    t.Field("appTag", &C::appTag);
    t.Field("sdkTag", &C::sdkTag);
    t.Field("absDllPath", &C::absDllPath);
    t.Field("absClientTrace", &C::absClientTrace);
    t.Field("absResInitFile", &C::absResInitFile);
    t.Field("aabPath", &C::aabPath);
}
