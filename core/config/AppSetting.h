#pragma once
// The core configuration packed with the application and the folder layout derived from it.
//
// initilize builds the singleton once: the packaged resource "Cfg/CoreCfg" (JSON, keys named
// as CoreCfg's fields) is read into CoreCfg, the folders are resolved into the singleton and
// AppPath, the packaged configuration names are built and the folders created. A missing or
// unreadable resource is logged ("CoreCfg is not find" when it is missing) and the defaults
// below are used, so the paths always exist. A value that is not a JSON string, and a path
// value (every member but buildFrom, appTag and sdkTag) that is absolute or has a ".." part,
// is logged with its key and its default used instead, so every folder and file the client
// makes from this record lies inside the data folder. The static getters read the singleton's record,
// or a record of defaults while there is no singleton. Main thread.
//
// A single instance: created by initilize, released by Release.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/TypeRegistry.h"

class AppSetting {
public:
    // The core configuration record; missing keys keep these defaults.
    struct CoreCfg {
        NOX_TYPE(CoreCfg)
        std::string absRootPath;
        std::string absScriptPath;
        std::string absLogPath;
        std::string absResourcePath;
        std::string absCfgPath;
        std::string absConfigPath;
        std::string zipFile = "rreess";
        std::string pkgFile = "scripts.pkg";
        std::string mainfest;
        std::string entryCfg;
        std::string entryFile;
        std::string altasConfFile;
        std::string mapCfgPah;
        std::string mapAreaCfgPath;
        std::string absServerLstPath;
        std::string platformCfg;
        std::string installCfg;
        std::string buildFrom;
        std::string appTag;
        std::string sdkTag;
        std::string sdkCfg;
        std::string absDllPath = "dll/";
        std::string absClientTrace = "log/clienttrace.txt";
        std::string absAdfixFile;
        std::string aabPath;
        // Text in a device model name that marks a low-quality device; "" marks none.
        std::string lowQualityModel;
    };

    static constexpr const char* kCoreCfgResource = "Cfg/CoreCfg";
    static inline float SCREEN_RATIO = 16.0f / 9.0f;
    static inline float CAM_FOV = 60.0f;

    // Builds the singleton once; later calls do nothing.
    static void initilize();
    // Drops the singleton (AppPath keeps its texts). A second call does nothing.
    static void Release();
    // The singleton, or null before initilize / after Release.
    static AppSetting* Instance();

    // Sets the engine's target frame rate.
    static void SetFrameRate(int32_t frames);
    // Writes text (and a line break) as the whole install record, UserCfgPath joined with
    // installCfg. False, with the error logged, when it cannot be written.
    static bool InstallApp(const std::string& text);

    static std::string AppCfg() { return Cfg().entryCfg; }
    static std::string PlatformCfg() { return Cfg().platformCfg; }
    static std::string InstallFile() { return Cfg().installCfg; }
    static std::string AbsCfgPath() { return Cfg().absCfgPath; }
    static std::string AbsUserPath() { return Cfg().absCfgPath; }
    static std::string AppServerLst() { return Cfg().absServerLstPath; }
    static std::string InternalRes() { return Cfg().zipFile; }
    static std::string ResMainfest() { return Cfg().mainfest; }
    static std::string AbsConfigPath() { return Cfg().absConfigPath; }
    static std::string EntryFile() { return Cfg().entryFile; }
    static std::string PkgFile() { return Cfg().pkgFile; }
    static std::string AltasConfFile() { return Cfg().altasConfFile; }
    static std::string AdfixFile() { return Cfg().absAdfixFile; }
    static std::string AABPath() { return Cfg().aabPath; }
    static std::string BuildFrom() { return Cfg().buildFrom; }
    static std::string AppTag() { return Cfg().appTag; }
    static std::string SdkTag() { return Cfg().sdkTag; }
    static std::string LowQualityModel() { return Cfg().lowQualityModel; }
    // absRootPath and absLogPath put together as they are, without a separator.
    static std::string AbsLogPath() { return Cfg().absRootPath + Cfg().absLogPath; }
    // Packaged resource names of the application, platform and SDK configurations.
    static std::string InternalAppCfg();
    static std::string InternalPlatformCfg();
    static std::string InternalSDKCfg();

    // The folder the data folders are resolved under, ending in "/": on Android and iPhone the
    // engine's persistent data folder and "/"; elsewhere the engine's data folder up to and
    // including its last "/" (unchanged when it holds none). The SDK agent service saves
    // under it too.
    static std::string BaseFolder();
    // The record in use (defaults without a singleton).
    static const CoreCfg& Cfg();

    const CoreCfg& cfg() const { return cfg_; }
    const std::string& rootPath() const { return rootPath_; }
    const std::string& scriptPath() const { return scriptPath_; }
    const std::string& logPath() const { return logPath_; }
    const std::string& resPath() const { return resPath_; }
    const std::string& userCfgPath() const { return userCfgPath_; }
    const std::string& clientTrace() const { return clientTrace_; }

private:
    AppSetting();
    void build();
    // Puts back the default of every member whose JSON value in text is not a string, and of
    // every path member that would lead out of the data folder; each logged with its key.
    void checkValues(std::string_view text);

    CoreCfg cfg_;
    std::string rootPath_, scriptPath_, logPath_, resPath_, userCfgPath_, clientTrace_;
    std::string internalAppCfg_, internalPlatformCfg_, internalSdkCfg_;
    static std::unique_ptr<AppSetting> instance_;
};

NOX_DESCRIBE(AppSetting::CoreCfg) {
    t.Field("absRootPath", &AppSetting::CoreCfg::absRootPath);
    t.Field("absScriptPath", &AppSetting::CoreCfg::absScriptPath);
    t.Field("absLogPath", &AppSetting::CoreCfg::absLogPath);
    t.Field("absResourcePath", &AppSetting::CoreCfg::absResourcePath);
    t.Field("absCfgPath", &AppSetting::CoreCfg::absCfgPath);
    t.Field("absConfigPath", &AppSetting::CoreCfg::absConfigPath);
    t.Field("zipFile", &AppSetting::CoreCfg::zipFile);
    t.Field("pkgFile", &AppSetting::CoreCfg::pkgFile);
    t.Field("mainfest", &AppSetting::CoreCfg::mainfest);
    t.Field("entryCfg", &AppSetting::CoreCfg::entryCfg);
    t.Field("entryFile", &AppSetting::CoreCfg::entryFile);
    t.Field("altasConfFile", &AppSetting::CoreCfg::altasConfFile);
    t.Field("mapCfgPah", &AppSetting::CoreCfg::mapCfgPah);
    t.Field("mapAreaCfgPath", &AppSetting::CoreCfg::mapAreaCfgPath);
    t.Field("absServerLstPath", &AppSetting::CoreCfg::absServerLstPath);
    t.Field("platformCfg", &AppSetting::CoreCfg::platformCfg);
    t.Field("installCfg", &AppSetting::CoreCfg::installCfg);
    t.Field("buildFrom", &AppSetting::CoreCfg::buildFrom);
    t.Field("appTag", &AppSetting::CoreCfg::appTag);
    t.Field("sdkTag", &AppSetting::CoreCfg::sdkTag);
    t.Field("sdkCfg", &AppSetting::CoreCfg::sdkCfg);
    t.Field("absDllPath", &AppSetting::CoreCfg::absDllPath);
    t.Field("absClientTrace", &AppSetting::CoreCfg::absClientTrace);
    t.Field("absAdfixFile", &AppSetting::CoreCfg::absAdfixFile);
    t.Field("aabPath", &AppSetting::CoreCfg::aabPath);
    t.Field("lowQualityModel", &AppSetting::CoreCfg::lowQualityModel);
}
