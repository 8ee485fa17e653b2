#pragma once
// The one device tool (ISDKTool) that agents ask for the device queries they do not answer
// themselves. Without a registered tool every query gives its default: "" for the texts, 1.0
// for the battery, "-1" for the free memory; InstallApk does nothing. All state static; main
// thread.
#include <memory>
#include <string>

#include "sdk/ISDKTool.h"

namespace VelaCommon::SDKAgent {

class SDKAgentTools {
public:
    // Calls release on the tool registered before (if any), then keeps this one (null: none).
    static void Register(std::shared_ptr<Interface::ISDKTool> tool);

    static std::string GetDeviceID();
    static std::string GetSubChannelId();
    static std::string GetCpuInfo();
    static float GetCurBatteryPercent();
    static std::string GetAvailMemory();
    static void InstallApk(const std::string& path);

private:
    static inline std::shared_ptr<Interface::ISDKTool> _tools;
};

}  // namespace VelaCommon::SDKAgent
