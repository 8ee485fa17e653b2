#pragma once
// The agent used when no real SDK agent applies (a tag that is not registered, or a platform
// without SDKs). Over the base agent it answers the channel and device id from the handler's
// defaults, reports every share as done, and puts copied text on the engine's copy buffer.
// Without a handler (the service's GetAgent makes it with none) the channel and device id are
// the base agent's: "999999" and the device tool's id. Main thread.
#include "sdk/BaseSDKAgent.h"

namespace VelaCommon::SDKAgent::Agent {

class DebugSDKAgent : public BaseSDKAgent {
public:
    // The handler's default channel; "999999" without a handler.
    std::string getChannelId() override;
    // The handler's default device id; the device tool's id when that is empty or there is no
    // handler.
    std::string getDeviceID() override;
    // Reports onCallSucceed(1, 1, "") to the handler at once (nothing without one); the text
    // is shared nowhere.
    void share(const std::string& info) override;
    // Replaces the engine's copy buffer with str.
    void copyToClipboard(const std::string& str) override;
};

}  // namespace VelaCommon::SDKAgent::Agent
