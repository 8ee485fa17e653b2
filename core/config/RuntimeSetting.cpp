#include "core/config/RuntimeSetting.h"

#include <string>

#include "platform/engine/Application.h"

void RuntimeSetting::initilize(const std::string& cpuInfo) {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (android) {
        if (cpuInfo.find("intel") != std::string::npos || cpuInfo.find("amd") != std::string::npos) isAndroidSim = true;
    } else {
        isAndroidSim = false;
    }
    isAndroid64bit = engine::SystemInfo::pointerSize() == 8;
    isSimqualityDevice = engine::SystemInfo::deviceModel().find("Netease") != std::string::npos ||
                         (android && engine::SystemInfo::systemMemorySize() <= 1024);
}
