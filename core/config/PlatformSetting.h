#pragma once
// The platform configuration: a plain JSON file in the user configuration folder (AppPath::
// UserCfgPath joined with CoreCfg's platformCfg), created on first run from the packaged copy
// "<InternalPlatformCfg>_<appTag>". A file that cannot be created or read keeps the record of
// defaults, with a logged error. Main thread.
//
// A single instance: created by initilize, released by Release.
#include <memory>
#include <string>

#include "core/data/TypeRegistry.h"

class PlatformSetting {
public:
    struct PlatformCfg {
        NOX_TYPE(PlatformCfg)
        std::string channel = "0";
        std::string deviceId;
        std::string licence;
        std::string sdkTag;
        std::string appTag;
    };

    static inline const std::string Default_Channel = "0";
    static inline const std::string Default_DeviceID;
    static inline const std::string Default_AppTag;
    static inline const std::string Default_SdkTag;
    static inline const std::string Default_Licence;

    // Builds the singleton once and loads its file; later calls do nothing.
    static void initilize();
    // Drops the singleton (tests; the client keeps it until the process ends). A second call
    // does nothing.
    static void Release() { instance_.reset(); }
    // The singleton, or null before initilize and after Release.
    static PlatformSetting* Instance() { return instance_.get(); }

    // The loaded record's field, or the matching default without a singleton.
    static std::string AppTag();
    static std::string SDKTag();
    static std::string Channel();
    static std::string DeviceId();
    // The record's licence, or "" without a singleton.
    static std::string Licence();

    const PlatformCfg& cfg() const { return cfg_; }

private:
    PlatformSetting() = default;
    void load();

    PlatformCfg cfg_;
    static std::unique_ptr<PlatformSetting> instance_;
};

NOX_DESCRIBE(PlatformSetting::PlatformCfg) {
    t.Field("channel", &PlatformSetting::PlatformCfg::channel);
    t.Field("deviceId", &PlatformSetting::PlatformCfg::deviceId);
    t.Field("licence", &PlatformSetting::PlatformCfg::licence);
    t.Field("sdkTag", &PlatformSetting::PlatformCfg::sdkTag);
    t.Field("appTag", &PlatformSetting::PlatformCfg::appTag);
}
