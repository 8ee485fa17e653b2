#pragma once
// The launcher's device tool (the SDK agent service's ISDKTool): each query calls a method of
// the current Android activity through the Android platform interface. The activity is taken
// from the engine's player class ("currentActivity") on first need and kept; a fetch that
// failed is tried again on the next call. A failing call never throws to the caller: it is
// logged as an error, "<variant>  error" followed directly by the failure's description, and
// the default of the operation is returned ("" for the texts, 1 for the battery).
//
// The Android variants are virtual, so a build for another device can answer differently.
// Main thread for the singleton's life (GetInstance, release); the calls themselves may come
// from any thread (the kept activity is guarded by a lock, the calls run outside it).
#include <memory>
#include <mutex>
#include <string>

#include "platform/android/JavaObject.h"
#include "platform/android/JavaRuntime.h"
#include "sdk/ISDKTool.h"

namespace VelaLauncher::SDK {

class SDKTools : public VelaCommon::SDKAgent::Interface::ISDKTool {
public:
    // The activity's method names.
    static constexpr const char* InstallMethod = "installApk";
    static constexpr const char* BatteryPercentMethod = "getCurBatteryPercent";
    static constexpr const char* GetSubChannelId = "GetSubChannelId";
    static constexpr const char* GetDeviceID = "getDeviceID";
    static constexpr const char* GetCpuInfo = "getCpuInfo";
    static constexpr const char* UploadDownloadEvent = "logEvent";
    static constexpr const char* GetAvailMemory = "getAvailMemory";
    // The engine's player class on Android; its static field "currentActivity" is the activity.
    static constexpr const char* UNTIFY_CLASS = android::JavaRuntime::kPlayerClass;

    // The singleton, made on first use (and again after release).
    static std::shared_ptr<SDKTools> GetInstance();

    SDKTools() = default;
    ~SDKTools() override = default;

    std::string getDeviceID() override;
    std::string getSubChannelId() override;
    void installApk(const std::string& path) override;
    // The activity's percentage divided by 100 (0 to 1); 1 on failure.
    float getCurBatteryPercent() override;
    std::string getCpuInfo() override;
    std::string getAvailMemory() override;
    // Drops the kept activity and the singleton.
    void release() override;

    // Reports an update event to the platform side: id "1" with the download speed's JSON,
    // id "0" with the warning text of a failed resource download.
    void UploadEvent(const std::string& eventId, const std::string& msg);

    // Forward to the same-named operations of SDKAgentService.
    void setResExtracting(bool isUpdate);
    void closeDownloads();
    void openDownloads();
    // SDKAgentService::extend(3, url): the SDK opens the address.
    void openUrl(const std::string& url);

    // A hardware address of this machine's network interfaces, as a GUID text in the
    // 8-4-4-4-12 form (lower-case): the first interface described "en0" or with a non-empty
    // address gives its address in hexadecimal, padded on the right with "0" to 32 digits
    // (longer addresses keep their first 32). All zeros when no interface has an address.
    static std::string GetMacAddress();

protected:
    virtual std::string getDeviceIDInAndroid();
    virtual std::string getSubChannelIDInAndroid();
    virtual void installApkInAndroid(const std::string& path);
    virtual float getCurBatteryPercentInAndroid();
    virtual std::string getCpuInfoInAndroid();
    virtual std::string getAvailMemoryInAndroid();
    virtual void UploadEventInAndroid(const std::string& eventId, const std::string& msg);

private:
    // The kept activity, fetched when not held; throws what the fetch raised.
    std::shared_ptr<android::JavaObject> Activity();
    // Calls the activity's method; on any failure logs "<variant>  error" + the description
    // and returns fallback.
    template <class R>
    R Guarded(const char* variant, const char* method, const android::JavaArgs& args, R fallback);
    void Guarded(const char* variant, const char* method, const android::JavaArgs& args);

    std::mutex lock_;
    std::shared_ptr<android::JavaObject> _activity;  // guarded by lock_

    static std::shared_ptr<SDKTools> _Instance;
};

}  // namespace VelaLauncher::SDK
