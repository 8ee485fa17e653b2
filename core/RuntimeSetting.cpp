#include "core/RuntimeSetting.h"

#include <string>

#include "platform/engine/Application.h"
#include "sdk/SDKAgentService.h"

void RuntimeSetting::initilize() {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (android) {
        const std::string cpu = VelaCommon::SDKAgent::SDKAgentService::GetCpuInfo();
        if (cpu.find("intel") != std::string::npos || cpu.find("amd") != std::string::npos) isAndroidSim = true;
    } else {
        isAndroidSim = false;
    }
    isAndroid64bit = engine::SystemInfo::pointerSize() == 8;
    isSimqualityDevice = engine::SystemInfo::deviceModel().find("Netease") != std::string::npos ||
                         (android && engine::SystemInfo::systemMemorySize() <= 1024);
}
