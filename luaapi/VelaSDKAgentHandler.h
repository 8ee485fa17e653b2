#pragma once
// The game side's SDK result handler: SDKAgentService's agent reports to it, and it calls the
// Lua handler the scripts registered (LuaCallMgr::luaHandle) with four values: 1000 for a
// success or 1001 for a failure, then the action group, the code and the result text. The
// call goes to the handler directly, not through the upcall bridge's command table. Without a
// live Lua handler the result is dropped; a Lua error in the handler is logged with its
// traceback and the agent goes on. No state of its own. Main thread.
#include <cstdint>
#include <string>

#include "sdk/ISDKAgentHandler.h"

class VelaSDKAgentHandler : public VelaCommon::SDKAgent::Interface::ISDKAgentHandler {
public:
    static constexpr int32_t kSucceed = 1000;
    static constexpr int32_t kFail = 1001;

    void onCallSucceed(int32_t action, int32_t code, const std::string& result) override;
    void onCallFail(int32_t action, int32_t code, const std::string& result) override;
    // The text of the built-in text resource named AppSetting::InternalSDKCfg, released after
    // reading; "" when there is none, and "" with the error logged when reading it fails.
    std::string getSDKCfg() override;
    // PlatformSetting::Channel.
    std::string getDefaultChannel() override;
    // PlatformSetting::DeviceId.
    std::string getDefaultDeviceID() override;
};
