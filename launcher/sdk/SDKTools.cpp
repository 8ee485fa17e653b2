// The launcher's device tool: one guarded activity call per Android variant.
//
// The activity handle is shared: a call copies it under the lock and calls outside it, so a
// handler on the Java side that calls back into the tool, or a release on the main thread
// while a worker reports an event, never waits on or frees a handle in use. Every failure
// (no player class, a null activity, a missing method, an exception the Java side raises, an
// answer of the wrong type) reaches Guard, which logs "<variant>  error" followed directly by
// the description, and the variant gives its default.
#include "launcher/sdk/SDKTools.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/base/Guard.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/NetworkInterface.h"
#include "sdk/SDKAgentService.h"

namespace VelaLauncher::SDK {

using android::JavaArgs;
using android::JavaValue;
using VelaCommon::SDKAgent::SDKAgentService;

namespace {
// The extend operation that opens an address.
constexpr int32_t kExtendOpenUrl = 3;
}  // namespace

std::shared_ptr<SDKTools> SDKTools::_Instance;

std::shared_ptr<SDKTools> SDKTools::GetInstance() {
    if (!_Instance) _Instance = std::make_shared<SDKTools>();
    return _Instance;
}

std::shared_ptr<android::JavaObject> SDKTools::Activity() {
    {
        std::lock_guard guard(lock_);
        if (_activity) return _activity;
    }
    android::JavaClass player(UNTIFY_CLASS);
    auto activity = std::make_shared<android::JavaObject>(player.GetStaticObject(android::JavaRuntime::kCurrentActivity));
    player.Dispose();
    if (activity->IsNull()) throw std::runtime_error(std::string(android::JavaRuntime::kCurrentActivity) + " is null");
    std::lock_guard guard(lock_);
    if (!_activity) _activity = std::move(activity);
    return _activity;
}

template <class R>
R SDKTools::Guarded(const char* variant, const char* method, const JavaArgs& args, R fallback) {
    R result = fallback;
    Guard::Run(std::string(variant) + "  error", [&] { result = Activity()->Call<R>(method, args); });
    return result;
}

void SDKTools::Guarded(const char* variant, const char* method, const JavaArgs& args) {
    Guard::Run(std::string(variant) + "  error", [&] { Activity()->Call<void>(method, args); });
}

std::string SDKTools::getDeviceID() { return getDeviceIDInAndroid(); }
std::string SDKTools::getSubChannelId() { return getSubChannelIDInAndroid(); }
void SDKTools::installApk(const std::string& path) { installApkInAndroid(path); }
float SDKTools::getCurBatteryPercent() { return getCurBatteryPercentInAndroid(); }
std::string SDKTools::getCpuInfo() { return getCpuInfoInAndroid(); }
std::string SDKTools::getAvailMemory() { return getAvailMemoryInAndroid(); }
void SDKTools::UploadEvent(const std::string& eventId, const std::string& msg) { UploadEventInAndroid(eventId, msg); }

void SDKTools::release() {
    {
        std::lock_guard guard(lock_);
        _activity.reset();
    }
    _Instance.reset();
}

std::string SDKTools::getDeviceIDInAndroid() {
    return Guarded<std::string>("getDeviceIDInAndroid", GetDeviceID, {}, {});
}

std::string SDKTools::getSubChannelIDInAndroid() {
    return Guarded<std::string>("getSubChannelIDInAndroid", GetSubChannelId, {}, {});
}

std::string SDKTools::getCpuInfoInAndroid() { return Guarded<std::string>("getCpuInfo", GetCpuInfo, {}, {}); }

std::string SDKTools::getAvailMemoryInAndroid() {
    return Guarded<std::string>("getAvailMemoryInAndroid", GetAvailMemory, {}, {});
}

float SDKTools::getCurBatteryPercentInAndroid() {
    float percent = 0;
    if (!Guard::Run("getCurBatteryPercentInAndroid  error",
                    [&] { percent = Activity()->Call<float>(BatteryPercentMethod); }))
        return 1.0f;
    return percent / 100.0f;
}

void SDKTools::installApkInAndroid(const std::string& path) {
    Guarded("installApkInAndroid", InstallMethod, {JavaValue::String(path)});
}

void SDKTools::UploadEventInAndroid(const std::string& eventId, const std::string& msg) {
    Guarded("UploadEventInAndroid", UploadDownloadEvent, {JavaValue::String(eventId), JavaValue::String(msg)});
}

void SDKTools::setResExtracting(bool isUpdate) { SDKAgentService::setResExtracting(isUpdate); }
void SDKTools::closeDownloads() { SDKAgentService::closeDownloads(); }
void SDKTools::openDownloads() { SDKAgentService::openDownloads(); }
void SDKTools::openUrl(const std::string& url) { SDKAgentService::extend(kExtendOpenUrl, url); }

std::string SDKTools::GetMacAddress() {
    std::string hex;
    for (const engine::NetworkInterface& ni : engine::NetworkInterface::GetAllNetworkInterfaces()) {
        hex = ni.PhysicalAddressText();
        if (ni.description == "en0" || !hex.empty()) break;
    }
    // A GUID holds 32 digits: shorter addresses are padded on the right, longer ones cut.
    hex.resize(32, '0');
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

}  // namespace VelaLauncher::SDK
