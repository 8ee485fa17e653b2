/*
 * Looks clips up by name in the stored asset; null without one.
 */
#include "resources/pools/AudioPool.h"

#include "resources/bundles/VelaAsset.h"

namespace VelaBundle {

std::shared_ptr<engine::Object> AudioPool::getAsset(const std::string& name) {
    return asset_ ? asset_->LoadAsset(name) : nullptr;
}

}  // namespace VelaBundle
