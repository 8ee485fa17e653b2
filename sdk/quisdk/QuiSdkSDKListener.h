#pragma once
// What the publisher side would report to "(QuiSdk_callback)". No message names are fixed for
// it yet, so nothing calls these. Main thread.
#include <string>

namespace QUISDK::Interface {

class QuiSdkSDKListener {
public:
    virtual ~QuiSdkSDKListener() = default;

    virtual void OnInit(const std::string& str) = 0;
    virtual void OnLogin(const std::string& str) = 0;
    virtual void OnLogout(const std::string& json) = 0;
    virtual void OnPush(const std::string& message) = 0;
    virtual void OnError(const std::string& json) = 0;
};

}  // namespace QUISDK::Interface
