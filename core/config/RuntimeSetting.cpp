#include "core/config/RuntimeSetting.h"

#include <string>

#include "platform/engine/Application.h"

void RuntimeSetting::initilize(const std::string& cpuInfo, const std::string& lowQualityModel) {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (android) {
        if (cpuInfo.find("intel") != std::string::npos || cpuInfo.find("amd") != std::string::npos) isAndroidSim = true;
    } else {
        isAndroidSim = false;
    }
    isAndroid64bit = engine::SystemInfo::pointerSize() == 8;
    const bool markedModel =
        !lowQualityModel.empty() && engine::SystemInfo::deviceModel().find(lowQualityModel) != std::string::npos;
    isSimqualityDevice = markedModel ||
                         (android && engine::SystemInfo::systemMemorySize() <= 1024);
}
