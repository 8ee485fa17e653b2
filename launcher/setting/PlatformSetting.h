#pragma once
// The launcher's platform configuration: channel, device id and tags of this application, a
// plain JSON file in the user configuration folder (LaunchSetting's UserCfgPath joined with
// platformCfg). On first run the file is made from the packaged resource
// "<InternalPlatformCfg>_<appTag>", written as it is with a line end; the launcher never
// rewrites it. A missing resource leaves the file absent; a file that is absent or does not
// map onto PlatformCfg leaves the record of defaults; each is logged. Nothing is read or
// written when the launcher's core configuration did not load. Main thread.
//
// The game side reads the same file through its own PlatformSetting.
//
// A single instance: created by initilize, released by Release.
#include <memory>
#include <string>

#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Setting {

class PlatformSetting {
public:
    struct PlatformCfg {
        NOX_TYPE(PlatformCfg)
        std::string channel = "0";
        std::string deviceId;
        std::string sdkTag;
        std::string appTag;
    };

    static inline const std::string Default_Channel = "0";
    static inline const std::string Default_DeviceID;
    static inline const std::string Default_SdkTag;
    static inline const std::string Default_AppTag;

    // Builds the singleton once and reads its file; later calls do nothing.
    static void initilize();
    // Reads the file again (making it from the packaged resource when it is gone) when the
    // singleton exists; nothing otherwise.
    static void Reload();
    // Drops the singleton (tests). Idempotent.
    static void Release();
    // The singleton, or null before initilize and after Release.
    static PlatformSetting* Instance() { return instance_.get(); }

    // The record's value, or the static default when there is no singleton.
    static std::string AppTag();
    static std::string SDKTag();
    static std::string Channel();
    static std::string DeviceId();

    const PlatformCfg& cfg() const { return cfg_; }

private:
    PlatformSetting() = default;
    void initCfg();

    PlatformCfg cfg_;
    static std::unique_ptr<PlatformSetting> instance_;
};

}  // namespace VelaLauncher::Setting

NOX_DESCRIBE(VelaLauncher::Setting::PlatformSetting::PlatformCfg) {
    using C = VelaLauncher::Setting::PlatformSetting::PlatformCfg;
    t.Field("channel", &C::channel);
    t.Field("deviceId", &C::deviceId);
    t.Field("sdkTag", &C::sdkTag);
    t.Field("appTag", &C::appTag);
}
