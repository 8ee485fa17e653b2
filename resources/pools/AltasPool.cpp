/*
 * Serves sprites from one atlas bundle: setContext stores the asset and follows the atlas map on
 * its prefab root to the cached texture bundle, and getAsset then asks the stored asset by name.
 */
#include "resources/pools/AltasPool.h"

#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/maps/IAltasMap.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaBundle {

void AltasPool::setContext(const std::shared_ptr<VelaAsset>& asset) {
    asset_ = asset;
    if (!asset) return;
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset->Content());
    VelaCommon::UI::Interface::IAltasMap* map = prefab ? VelaUI::UIPluginFactory::GetAltasMap(prefab->root()) : nullptr;
    // Content that is not a prefab ends here too; the asset is already stored, so getAsset still
    // asks it.
    if (!map) {
        engine::Debug::LogError("RES - " + resId_ + " 图集映射找不到!!!!!!!!!!!!!");
        return;
    }
    // A map named "icons" gives the key "altas/icons"; when the cache has no such asset, nothing
    // is locked or logged.
    if (std::shared_ptr<VelaAsset> texture = AssetCache::GetAsset("altas/" + map->GetAltasName())) {
        texture->setLock(true);
        texture->setExpired();
    }
}

std::shared_ptr<engine::Object> AltasPool::getAsset(const std::string& name) {
    return asset_ ? asset_->LoadSprite(name) : nullptr;
}

}  // namespace VelaBundle
