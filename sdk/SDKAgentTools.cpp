#include "sdk/SDKAgentTools.h"

namespace VelaCommon::SDKAgent {

void SDKAgentTools::Register(std::shared_ptr<Interface::ISDKTool> tool) {
    // Taken out first, so a release that registers again does not see itself replaced twice.
    std::shared_ptr<Interface::ISDKTool> previous = std::move(_tools);
    if (previous) previous->release();
    _tools = std::move(tool);
}

std::string SDKAgentTools::GetDeviceID() { return _tools ? _tools->getDeviceID() : std::string(); }

std::string SDKAgentTools::GetSubChannelId() { return _tools ? _tools->getSubChannelId() : std::string(); }

std::string SDKAgentTools::GetCpuInfo() { return _tools ? _tools->getCpuInfo() : std::string(); }

float SDKAgentTools::GetCurBatteryPercent() { return _tools ? _tools->getCurBatteryPercent() : 1.0f; }

std::string SDKAgentTools::GetAvailMemory() { return _tools ? _tools->getAvailMemory() : std::string("-1"); }

void SDKAgentTools::InstallApk(const std::string& path) {
    if (_tools) _tools->installApk(path);
}

}  // namespace VelaCommon::SDKAgent
