#include "sdk/BaseSDKAgent.h"

#include "sdk/SDKAgentTools.h"

namespace VelaCommon::SDKAgent::Agent {

std::string BaseSDKAgent::getDeviceID() { return SDKAgentTools::GetDeviceID(); }

std::string BaseSDKAgent::getSubChannelId() { return SDKAgentTools::GetSubChannelId(); }

std::string BaseSDKAgent::getCpuInfo() { return SDKAgentTools::GetCpuInfo(); }

float BaseSDKAgent::getCurBatteryPercent() { return SDKAgentTools::GetCurBatteryPercent(); }

std::string BaseSDKAgent::getAvailMemory() { return SDKAgentTools::GetAvailMemory(); }

void BaseSDKAgent::installApk(const std::string& path) { SDKAgentTools::InstallApk(path); }

}  // namespace VelaCommon::SDKAgent::Agent
