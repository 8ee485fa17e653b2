#include "launcher/sdk/VelaSDKAgentHandler.h"

#include "launcher/setting/PlatformSetting.h"

namespace VelaLauncher::SDK {

void VelaSDKAgentHandler::onCallSucceed(int32_t, int32_t, const std::string&) {}

void VelaSDKAgentHandler::onCallFail(int32_t, int32_t, const std::string&) {}

std::string VelaSDKAgentHandler::getSDKCfg() { return {}; }

std::string VelaSDKAgentHandler::getDefaultChannel() { return Setting::PlatformSetting::Channel(); }

std::string VelaSDKAgentHandler::getDefaultDeviceID() { return Setting::PlatformSetting::DeviceId(); }

}  // namespace VelaLauncher::SDK
