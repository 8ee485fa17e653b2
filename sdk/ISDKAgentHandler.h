#pragma once
// The result handler that the SDK agent service hands to its agent: the launcher's and the
// game's handler classes implement it. An agent calls onCallSucceed or onCallFail with an
// SDKAPIType group (`action`), the event within it (`code`) and the SDK's JSON text; the three
// getters supply what the build knows when no SDK answers. Main thread.
#include <cstdint>
#include <string>

namespace VelaCommon::SDKAgent::Interface {

class ISDKAgentHandler {
public:
    virtual ~ISDKAgentHandler() = default;

    virtual void onCallSucceed(int32_t action, int32_t code, const std::string& result) = 0;
    virtual void onCallFail(int32_t action, int32_t code, const std::string& result) = 0;
    // The SDK configuration text of the build ("" when there is none).
    virtual std::string getSDKCfg() = 0;
    // The channel id to use when no SDK supplies one.
    virtual std::string getDefaultChannel() = 0;
    // The device id to use when no SDK supplies one.
    virtual std::string getDefaultDeviceID() = 0;
};

}  // namespace VelaCommon::SDKAgent::Interface
