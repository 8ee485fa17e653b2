#include "sdk/DebugSDKAgent.h"

#include "platform/engine/CopyBuffer.h"
#include "sdk/SDKAPIType.h"
#include "sdk/SDKAgentTools.h"

namespace VelaCommon::SDKAgent::Agent {

std::string DebugSDKAgent::getChannelId() {
    return _handler ? _handler->getDefaultChannel() : BaseSDKAgent::getChannelId();
}

std::string DebugSDKAgent::getDeviceID() {
    std::string id = _handler ? _handler->getDefaultDeviceID() : std::string();
    return id.empty() ? SDKAgentTools::GetDeviceID() : id;
}

void DebugSDKAgent::share(const std::string&) {
    // The share is reported done at once: code 1 of the user group, no result text.
    if (_handler) _handler->onCallSucceed(Enum::SDKAPIType::USER, 1, "");
}

void DebugSDKAgent::copyToClipboard(const std::string& str) { engine::CopyBuffer::SetText(str); }

}  // namespace VelaCommon::SDKAgent::Agent
