#include "core/config/PlatformSetting.h"

#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/config/ConfigJson.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::unique_ptr<PlatformSetting> PlatformSetting::instance_;

void PlatformSetting::initilize() {
    if (instance_) return;
    instance_.reset(new PlatformSetting());
    instance_->load();
}

void PlatformSetting::load() {
    const std::string file = VelaUtils::PathText::Join(AppPath::UserCfgPath, AppSetting::PlatformCfg());
    try {
        if (!VelaUtils::FileUtils::IsFileExists(file)) {
            const std::string name = AppSetting::InternalPlatformCfg() + "_" + AppSetting::AppTag();
            if (auto asset = engine::Resources::Load(name)) {
                VelaUtils::FileUtils::SaveFile(file, asset->text());
                engine::Resources::UnloadAsset(asset);
            }
        }
        if (!VelaUtils::FileUtils::IsFileExists(file)) {
            engine::Debug::LogError("PlatformSetting: no platform configuration at " + file + "; the defaults are used");
            return;
        }
        std::string error;
        auto tree = ConfigJson::ParseObject(VelaUtils::FileUtils::LoadFile(file), error);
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
std::string PlatformSetting::Licence() { return instance_ ? instance_->cfg_.licence : std::string(); }
