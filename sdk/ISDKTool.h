#pragma once
// The device tool: the device queries that agents do not answer themselves (one registered
// implementation, held by SDKAgentTools). Main thread.
#include <string>

namespace VelaCommon::SDKAgent::Interface {

class ISDKTool {
public:
    virtual ~ISDKTool() = default;

    virtual std::string getDeviceID() = 0;
    virtual std::string getSubChannelId() = 0;
    virtual void installApk(const std::string& path) = 0;
    // The battery charge, 0 to 1.
    virtual float getCurBatteryPercent() = 0;
    virtual std::string getCpuInfo() = 0;
    virtual std::string getAvailMemory() = 0;
    // Called when another tool replaces this one.
    virtual void release() = 0;
};

}  // namespace VelaCommon::SDKAgent::Interface
