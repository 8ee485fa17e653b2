#pragma once
// What the platform SDK reports back, one event per callback message of the Android side
// (LumetSDKService maps the messages onto these). Each takes the SDK's JSON text unchanged.
// Main thread.
#include <string>

namespace LumetSDK::Interface {

class ILumetSDKListener {
public:
    virtual ~ILumetSDKListener() = default;

    virtual void OnInitSuc(const std::string& json) = 0;
    virtual void OnLoginSuc(const std::string& json) = 0;
    virtual void OnSwitchLogin(const std::string& json) = 0;
    virtual void OnLogout(const std::string& json) = 0;
    virtual void OnPush(const std::string& json) = 0;
    virtual void OnPluginSuc(const std::string& json) = 0;
};

}  // namespace LumetSDK::Interface
