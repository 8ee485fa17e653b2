/*
 * Puts the launcher's configuration in front of the static SDK agent service. Tags are read from
 * the platform settings first and the launch settings second, then used to start or reload the
 * service. Most other getters pass straight through to the service, apart from the fallbacks for
 * an empty sub-channel.
 */
#include "launcher/sdk/SDKExtensions.h"

#include <memory>

#include "launcher/sdk/SDKTools.h"
#include "launcher/sdk/VelaSDKAgentHandler.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/setting/PlatformSetting.h"
#include "platform/engine/Application.h"
#include "sdk/SDKAgentService.h"
#include "sdk/SDKAgentTools.h"

namespace VelaLauncher::SDK {

using VelaCommon::SDKAgent::SDKAgentService;
using VelaCommon::SDKAgent::SDKAgentTools;

std::string SDKExtensions::GetSDKTag() {
    std::string tag = Setting::PlatformSetting::SDKTag();
    return tag.empty() ? Setting::LaunchSetting::Instance()->SdkTag() : tag;
}

std::string SDKExtensions::GetAppTag() {
    std::string tag = Setting::PlatformSetting::AppTag();
    return tag.empty() ? Setting::LaunchSetting::Instance()->AppTag() : tag;
}

void SDKExtensions::Initialize() {
    // The device tool is registered before the service starts, so it is already in place while the
    // agent initializes.
    SDKAgentTools::Register(SDKTools::GetInstance());
    SDKAgentService::Initialize(GetSDKTag(), std::make_shared<VelaSDKAgentHandler>());
}

// The tag is worked out again on each reload, but the device tool is not registered a second time.
void SDKExtensions::Reload() { SDKAgentService::Reload(GetSDKTag(), std::make_shared<VelaSDKAgentHandler>()); }

// With an empty sub-channel and channel "12" this returns "12", whereas GetSubChannelId returns
// "0".
std::string SDKExtensions::GetChannelId() {
    std::string sub = SDKAgentService::GetSubChannelId();
    return sub.empty() ? SDKAgentService::GetChannelId() : sub;
}

std::string SDKExtensions::GetRealChannelId() { return SDKAgentService::GetChannelId(); }

std::string SDKExtensions::GetSubChannelId() {
    std::string sub = SDKAgentService::GetSubChannelId();
    return sub.empty() ? std::string("0") : sub;
}

std::string SDKExtensions::GetDeviceID() { return SDKAgentService::GetDeviceID(); }

void SDKExtensions::InstallApk(const std::string& file) { SDKAgentService::InstallAPK(file); }

std::string SDKExtensions::GetDeviceModel() { return engine::SystemInfo::deviceModel(); }

}  // namespace VelaLauncher::SDK
