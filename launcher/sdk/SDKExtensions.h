#pragma once
// How the launcher reaches the SDK agent service before the game runs: Initialize registers
// the launcher's device tool (SDKTools) and starts the service under the configured agent tag
// with the launcher's handler; the getters answer the launcher's questions about tags,
// channels and the device. Static, no state of its own. Main thread.
#include <string>

namespace VelaLauncher::SDK {

class SDKExtensions {
public:
    // The platform configuration's sdkTag, or the core configuration's when that is empty.
    static std::string GetSDKTag();
    // The platform configuration's appTag, or the core configuration's when that is empty.
    static std::string GetAppTag();

    // SDKAgentTools::Register(SDKTools::GetInstance()), then SDKAgentService::Initialize with
    // GetSDKTag and a new launcher handler (an agent already active stays as it is).
    static void Initialize();
    // SDKAgentService::Reload with GetSDKTag and a new launcher handler.
    static void Reload();

    // The sub-channel id when there is one, else the channel id.
    static std::string GetChannelId();
    // The channel id, whatever the sub-channel.
    static std::string GetRealChannelId();
    // The sub-channel id, or "0" when it is empty.
    static std::string GetSubChannelId();
    static std::string GetDeviceID();
    // Hands the package file to the SDK's installer.
    static void InstallApk(const std::string& file);
    // The device model the engine reports.
    static std::string GetDeviceModel();
};

}  // namespace VelaLauncher::SDK
