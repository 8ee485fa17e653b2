// Loading: the file is created from the packaged copy when it is missing (Base64, one line),
// then read whole, Base64-decoded (a plain JSON file passes through unchanged) and mapped
// onto a fresh record. The texts without a default are filled from the tree afterwards, since
// the mapping only knows plain texts: a key that is absent or null leaves them without value.
// Nothing here logs the file's content, which holds the scrambler key.
#include "core/config/AppConfig.h"

#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/config/ConfigJson.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

std::unique_ptr<AppConfig> AppConfig::instance_;

namespace {
// Android, iPhone and the Windows player ship the release copy; every other platform the
// "_debug" one.
std::string PackagedCopyName() {
    const engine::RuntimePlatform p = engine::Application::platform();
    const bool release = p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer ||
                         p == engine::RuntimePlatform::WindowsPlayer;
    return release ? AppSetting::InternalAppCfg() : AppSetting::InternalAppCfg() + "_debug";
}

void CreateFromPackage(const std::string& file) {
    const std::string name = PackagedCopyName();
    auto asset = engine::Resources::Load(name);
    if (!asset) return;
    try {
        VelaUtils::FileUtils::SaveFile(file, VelaUtils::FileUtils::ToBase64String(asset->text()));
    } catch (const std::exception& e) {
        engine::Debug::LogError("AppConfig: cannot write " + file + ": " + e.what());
    }
    engine::Resources::UnloadAsset(asset);
}

void FillOptional(const VelaJson::JsonData& tree, const char* key, std::optional<std::string>& out) {
    const VelaJson::JsonData* node = tree.Get(key);
    if (node) out = node->ToString();
}

AppConfig Load() {
    AppConfig config;
    const std::string file = VelaUtils::PathText::Join(AppPath::UserCfgPath, AppSetting::AppCfg());
    if (!VelaUtils::FileUtils::IsFileExists(file)) CreateFromPackage(file);

    std::string text;
    try {
        text = VelaUtils::FileUtils::LoadFile(file);
    } catch (const std::exception& e) {
        engine::Debug::LogError("AppConfig: cannot read " + file + ": " + e.what() + "; the defaults are used");
        return config;
    }
    if (text.empty() && !VelaUtils::FileUtils::IsFileExists(file)) {
        engine::Debug::LogError("AppConfig: no application configuration at " + file + " nor a packaged copy " +
                                PackagedCopyName() + "; the defaults are used");
        return config;
    }
    std::string error;
    auto tree = ConfigJson::ParseObject(VelaUtils::FileUtils::FromBase64String(text), error);
    if (!tree || !ConfigJson::MapRecord(*tree, config, error)) {
        engine::Debug::LogError("AppConfig: " + file + " is unreadable (" + error + "); the defaults are used");
        return AppConfig();
    }
    FillOptional(*tree, "language", config.language);
    FillOptional(*tree, "update_url", config.update_url);
    FillOptional(*tree, "update_sub_url", config.update_sub_url);
    FillOptional(*tree, "update_list", config.update_list);
    FillOptional(*tree, "clientVersion", config.clientVersion);
    FillOptional(*tree, "resVersion", config.resVersion);
    return config;
}
}  // namespace

void AppConfig::initilize() {
    if (instance_) return;
    auto config = std::make_unique<AppConfig>(Load());
    // A negative offset names no place in the package.
    if (config->offset < 0) {
        engine::Debug::LogError("AppConfig: offset " + std::to_string(config->offset) + " is negative; 0 is used");
        config->uoffset = 0;
    } else {
        config->uoffset = static_cast<uint64_t>(config->offset);
    }
    instance_ = std::move(config);
}

bool AppConfig::IsNeedUpdate() const {
    if (t <= 0) return needUpdate;
    const int64_t nowSeconds = engine::Time::WallClockMilliseconds() / 1000;
    return static_cast<int64_t>(sh) * 3600 < nowSeconds - t;
}
