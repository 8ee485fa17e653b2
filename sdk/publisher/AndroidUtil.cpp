#include "sdk/publisher/AndroidUtil.h"

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "sdk/publisher/CodecUtil.h"
#include "sdk/publisher/SDKCore.h"
#include "sdk/publisher/SdkStorage.h"

namespace Quillon {
namespace {

struct Caches {
    std::optional<std::string> mac, appVersionName, appVersionCode, osName, osCode, model, deviceId, channel;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

template <class Fn>
const std::string& Cached(std::optional<std::string>& slot, Fn read) {
    if (!slot) slot = read();
    return *slot;
}

}  // namespace

Dict AndroidUtil::GetDeviceInfo() {
    return {
        {"model", GetModel()},
        {"versionType", "quillon"},
        {"platform", "pc"},
        {"deviceType", GetModel()},
        {"deviceIdentifier", GetOsName()},
        {"appVersionCode", GetAppVersionCode()},
        {"appVersionName", GetAppVersionName()},
        {"sysVersionCode", GetOsCode()},
        {"sysVersionName", GetOsName()},
        {"imei", GetDeviceId()},
        {"channel", GetChannel()},
        {"language", GetLanguage()},
        {"screenSize", GetScreenSize()},
        {"mac", GetMacAddress()},
        {"countryCode", GetCountryCode()},
        {"customerId", GetCustomerId()},
    };
}

std::string AndroidUtil::GetModel() { return Cached(Cache().model, [] { return engine::SystemInfo::deviceModel(); }); }
std::string AndroidUtil::GetAppVersionName() {
    return Cached(Cache().appVersionName, [] { return engine::Application::version(); });
}
std::string AndroidUtil::GetAppVersionCode() {
    return Cached(Cache().appVersionCode, [] { return engine::Application::version(); });
}
std::string AndroidUtil::GetOsName() { return Cached(Cache().osName, [] { return engine::SystemInfo::operatingSystem(); }); }
std::string AndroidUtil::GetOsCode() { return Cached(Cache().osCode, [] { return engine::SystemInfo::operatingSystem(); }); }
std::string AndroidUtil::GetDeviceId() {
    return Cached(Cache().deviceId,
                  [] { return SdkStorage::GetRegistryValue("key_deviceId", engine::SystemInfo::deviceUniqueIdentifier()); });
}
std::string AndroidUtil::GetChannel() { return Cached(Cache().channel, [] { return SdkStorage::GetRegistryValue("channel", ""); }); }
std::string AndroidUtil::GetLanguage() { return engine::SystemInfo::systemLanguage(); }
std::string AndroidUtil::GetScreenSize() {
    return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

std::string AndroidUtil::GetMacAddress() {
    return Cached(Cache().mac, [] {
        std::string mac;
        for (const auto& nic : engine::SystemInfo::networkInterfaces()) {
            engine::Debug::Log(nic.description);
            mac = nic.physicalAddress;
            if (nic.description == "en0" || !mac.empty()) break;
        }
        return mac;
    });
}

std::string AndroidUtil::GetCountryCode() { return engine::SystemInfo::regionName(); }

std::string AndroidUtil::GetCustomerId() {
    std::string id = SdkStorage::GetPref(kCustomerIdKey, std::string());
    if (id.empty()) {
        id = CodecUtil::Md5Hex(SDKCore::Instance()->GetPackageName() + GetDeviceId());
        SdkStorage::SetPref(kCustomerIdKey, id);
    }
    return id;
}

void AndroidUtil::ClearCaches() { Cache() = Caches{}; }

}  // namespace Quillon
