#include "resources/bundles/AndroidABLoad.h"

#include <vector>

#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/android/kvnative.h"
#include "platform/engine/Application.h"
#include "platform/engine/assets/AssetBundle.h"
#include "resources/bundles/AssetThread.h"

namespace VelaBundle {

BaseABLoad::Candidates AndroidABLoad::candidates(const std::string& name, const std::string& url) const {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return BaseABLoad::candidates(name, url);
    Candidates out;
    if (VelaUtils::FileUtils::IsFileExists(url)) out.push_back({url, 0});
    out.push_back({VelaUtils::PathText::Join(engine::Application::streamingAssetsPath(), name), 0});
    return out;
}

std::shared_ptr<engine::AssetBundle> AndroidABLoad::getAssetBundle(const std::string& name, const std::string& url,
                                                                   CallBack callBack) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android || callBack)
        return BaseABLoad::getAssetBundle(name, url, std::move(callBack));
    if (VelaUtils::FileUtils::IsFileExists(url)) {
        if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(url)) return bundle;
    }
    // The packaged copy, through the native asset reader.
    const int32_t size = getFileSize(name.c_str());
    if (size <= 0) return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    getNativeStreamFromAssets(name.c_str(), bytes.data());
    return engine::AssetBundle::LoadFromMemory(std::move(bytes));
}

}  // namespace VelaBundle
