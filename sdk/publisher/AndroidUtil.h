#pragma once
// The device information sent with every publisher request. The getters of the fixed values
// cache their first answer for the process (ClearCaches forgets them, for tests); the screen
// size, language, region and customer id are read on every call. Main thread.
#include <string>

#include "sdk/publisher/SdkTypes.h"

namespace Quillon {

class AndroidUtil {
public:
    static constexpr const char* kCustomerIdKey = "customerId";

    // A new dictionary per call: model, versionType, platform, deviceType, deviceIdentifier,
    // appVersionCode, appVersionName, sysVersionCode, sysVersionName, imei, channel, language,
    // screenSize, mac, countryCode, customerId (in this order).
    static Dict GetDeviceInfo();

    static std::string GetModel();
    static std::string GetAppVersionName();
    static std::string GetAppVersionCode();
    static std::string GetOsName();
    static std::string GetOsCode();
    // The launcher's "key_deviceId", else the engine's unique device identifier.
    static std::string GetDeviceId();
    // The launcher's "channel", else empty.
    static std::string GetChannel();
    static std::string GetLanguage();
    static std::string GetScreenSize();
    // The address of the interface described "en0", else the first non-empty address.
    static std::string GetMacAddress();
    static std::string GetCountryCode();
    // The stored "customerId"; when empty, the MD5 of the package name and the device id,
    // stored.
    static std::string GetCustomerId();

    static void ClearCaches();
};

}  // namespace Quillon
