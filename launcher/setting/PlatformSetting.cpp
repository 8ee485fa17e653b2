#include "launcher/setting/PlatformSetting.h"

#include <exception>

#include "core/config/ConfigJson.h"
#include "core/io/FileUtils.h"
#include "launcher/setting/LaunchSetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace VelaLauncher::Setting {

using VelaCommon::Utils::FileUtils;

std::unique_ptr<PlatformSetting> PlatformSetting::instance_;

void PlatformSetting::initilize() {
    if (instance_) return;
    instance_.reset(new PlatformSetting());
    instance_->initCfg();
}

void PlatformSetting::Reload() {
    if (instance_) instance_->initCfg();
}

void PlatformSetting::Release() { instance_.reset(); }

void PlatformSetting::initCfg() {
    cfg_ = PlatformCfg();
    const LaunchSetting& launch = *LaunchSetting::Instance();
    if (!launch.IsReady()) {
        engine::Debug::LogError("PlatformSetting: the core configuration was not read; the defaults are used");
        return;
    }
    if (launch.PlatformCfg().empty()) {
        engine::Debug::LogError("PlatformSetting: the core configuration names no platformCfg; the defaults are used");
        return;
    }
    const std::string file = FileUtils::GetFullPath(launch.UserCfgPath(), launch.PlatformCfg());
    try {
        if (!FileUtils::IsFileExists(file)) {
            const std::string name = launch.InternalPlatformCfg() + "_" + launch.AppTag();
            if (auto asset = engine::Resources::Load(name)) {
                FileUtils::SaveFile(file, asset->text());
                engine::Resources::UnloadAsset(asset);
            } else {
                engine::Debug::LogError("PlatformSetting: no packaged platform configuration \"" + name +
                                        "\"; the defaults are used");
                return;
            }
        }
        std::string error;
        auto tree = ConfigJson::ParseObject(FileUtils::LoadFile(file), error);
        PlatformCfg read;
        if (!tree || !ConfigJson::MapRecord(*tree, read, error)) {
            engine::Debug::LogError("PlatformSetting: " + file + " is unreadable (" + error + "); the defaults are used");
            return;
        }
        cfg_ = std::move(read);
    } catch (const std::exception& e) {
        engine::Debug::LogError("PlatformSetting: " + file + ": " + e.what() + "; the defaults are used");
    }
}

std::string PlatformSetting::AppTag() { return instance_ ? instance_->cfg_.appTag : Default_AppTag; }
std::string PlatformSetting::SDKTag() { return instance_ ? instance_->cfg_.sdkTag : Default_SdkTag; }
std::string PlatformSetting::Channel() { return instance_ ? instance_->cfg_.channel : Default_Channel; }
std::string PlatformSetting::DeviceId() { return instance_ ? instance_->cfg_.deviceId : Default_DeviceID; }

}  // namespace VelaLauncher::Setting
