#pragma once
// The launcher's SDK result handler, given to the SDK agent service while the launcher runs:
// results arrive before any script does, so onCallSucceed and onCallFail drop them (the game
// side later reloads the service with its own handler, which forwards results to Lua). The
// defaults come from the launcher's platform configuration. No state. Main thread.
#include <cstdint>
#include <string>

#include "sdk/ISDKAgentHandler.h"

namespace VelaLauncher::SDK {

class VelaSDKAgentHandler : public VelaCommon::SDKAgent::Interface::ISDKAgentHandler {
public:
    // The ids the game side's handler sends results to Lua with; the launcher sends nothing.
    static constexpr int32_t onCallSucceedMsg = 1000;
    static constexpr int32_t onCallFailMsg = 1001;

    // Both do nothing.
    void onCallSucceed(int32_t action, int32_t code, const std::string& result) override;
    void onCallFail(int32_t action, int32_t code, const std::string& result) override;
    // "": the launcher has no SDK configuration of its own.
    std::string getSDKCfg() override;
    // Setting::PlatformSetting::Channel.
    std::string getDefaultChannel() override;
    // Setting::PlatformSetting::DeviceId.
    std::string getDefaultDeviceID() override;
};

}  // namespace VelaLauncher::SDK
