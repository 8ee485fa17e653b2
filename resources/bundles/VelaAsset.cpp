/*
 * Wraps one bundle or ready-made object, hands out its main object, named assets, sprites and
 * shaders, and tracks the last use that decides whether it is live. The constructors classify the
 * path once by substring; the bundle's contents are then loaded on demand. Atlas and shader maps
 * are found on the root of the main object's prefab and cached as raw pointers, with mapsOwner_
 * telling whether that root still exists. After Unload, objects still held can be returned, but
 * nothing new comes from the bundle.
 */
#include "resources/bundles/VelaAsset.h"

#include <limits>
#include <utility>

#include "core/timers/TimerMgr.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/bundles/AssetCache.h"
#include "resources/maps/IAltasMap.h"
#include "resources/maps/IShaderMap.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaBundle {

VelaAsset::GlobalCheck VelaAsset::globalCheck_;

namespace {

// Matched case-sensitively anywhere in the path; one hit sets the kept flag. The items icon atlas
// is not listed: it gets a longer live time instead.
constexpr const char* kKeptNames[] = {
    VelaAsset::shaderStr,     VelaAsset::fontStr,           VelaAsset::shadermap,
    VelaAsset::commonaltas,   VelaAsset::mainaltas,         VelaAsset::mainiconaltas,
    VelaAsset::mainiconaltas_map, VelaAsset::billboardaltas, VelaAsset::mainskillatlas,
    VelaAsset::facealtas,     VelaAsset::matmap0,
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

double Now() { return VelaTimer::TimerMgr::GetNowTime(); }

}  // namespace

// The check is consulted only in the constructor, so assets made before this call keep the flag
// they have.
void VelaAsset::SetGlobalCheck(GlobalCheck check) { globalCheck_ = std::move(check); }

VelaAsset::VelaAsset(std::string path) : resUrl(std::move(path)) {
    isShader_ = Contains(resUrl, shaderStr);
    for (const char* kept : kKeptNames)
        if (Contains(resUrl, kept)) isWriteFile_ = true;
    if (!isWriteFile_ && globalCheck_) isWriteFile_ = globalCheck_(resUrl);
    if (Contains(resUrl, itemsiconaltas)) preLiveTime_ = kItemsIconLiveTime;
}

VelaAsset::VelaAsset(std::string path, std::shared_ptr<engine::Object> object) : VelaAsset(std::move(path)) {
    content_ = std::move(object);
    lastTimeStamp_ = Now();
}

VelaAsset::VelaAsset(std::string path, std::shared_ptr<engine::AssetBundle> bundle) : VelaAsset(std::move(path)) {
    asset_ = std::move(bundle);
    lastTimeStamp_ = Now();
}

VelaAsset::~VelaAsset() = default;

double VelaAsset::LifeTime() const { return Now() - lastTimeStamp_; }

// With a last use at 5000 and a live time of 10000, the asset is live at 14999 and no longer at
// 15000. A lock or a single kept named asset overrides the clock; kept sprites do not.
bool VelaAsset::isLive() const { return isLock_ || !assets_.empty() || Now() - lastTimeStamp_ < preLiveTime_; }

void VelaAsset::updateUseTime() { lastTimeStamp_ = Now(); }

// Zero would not be enough: at clock time 3000 the age would be 3000, still under the live time. A
// lock or kept named assets hold the asset even so.
void VelaAsset::setExpired() { lastTimeStamp_ = std::numeric_limits<double>::lowest(); }

std::shared_ptr<engine::Object> VelaAsset::Content() {
    // An object already held is returned even after the bundle is unloaded; an empty bundle leaves
    // the result null.
    if (!content_ && asset_ && !asset_->IsUnloaded()) {
        std::vector<std::string> names = asset_->GetAllAssetNames();
        if (!names.empty()) content_ = asset_->LoadAsset(names.front());
        lastTimeStamp_ = Now();
    }
    return content_;
}

std::string VelaAsset::GetRealABName(const std::string& name) const {
    // "UI/Icons/Sword" becomes "sword", so names that differ only in folder or case share one key.
    std::string key = base::AsciiLowered(name);
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

std::shared_ptr<engine::Object> VelaAsset::LoadAsset(const std::string& name) {
    // Stamped before the lookup, so a request that finds nothing also counts as a use.
    lastTimeStamp_ = Now();
    const std::string key = GetRealABName(name);
    auto at = assets_.find(key);
    if (at == assets_.end()) {
        if (!asset_ || asset_->IsUnloaded()) return nullptr;
        std::shared_ptr<engine::Object> loaded = asset_->LoadAsset(key);
        // A failure is not stored, so the next request tries the bundle again.
        if (!loaded) return nullptr;
        at = assets_.emplace(key, std::move(loaded)).first;
    }
    // Stamped again so that the live time runs from the end of a slow load.
    lastTimeStamp_ = Now();
    return at->second;
}

engine::GameObject* VelaAsset::contentObject() {
    std::shared_ptr<engine::Object> content = Content();
    if (auto prefab = std::dynamic_pointer_cast<engine::Prefab>(content)) return prefab->root();
    return nullptr;
}

// Tries the cached map, then a map on the prefab root, then a loose sprite in the bundle. Once the
// main object is a prefab, the loose branch is not reached, even if no map is found.
std::shared_ptr<engine::Sprite> VelaAsset::LoadSprite(const std::string& name) {
    std::shared_ptr<engine::Sprite> sprite;
    if (altasMap_ && !mapsOwner_.IsLive()) altasMap_ = nullptr;  // its object went with the bundle
    if (altasMap_) {
        sprite = altasMap_->GetSprite(name);
    } else if (engine::GameObject* root = contentObject()) {
        altasMap_ = VelaUI::UIPluginFactory::GetAltasMap(root);
        if (altasMap_) {
            mapsOwner_ = engine::Ref<engine::Object>(root);
            sprite = altasMap_->GetSprite(name);
            if (AssetCache* cache = AssetCache::Instance()) {
                // Runs only when the map is newly found: for an atlas named "icons", the cache
                // entry "altas/icons" is unlocked and expired, so it stops being live unless it
                // holds named assets.
                if (std::shared_ptr<VelaAsset> texture = cache->GetObject("altas/" + altasMap_->GetAltasName())) {
                    texture->setLock(false);
                    texture->setExpired();
                }
            }
        } else {
            engine::Debug::LogError("RES - " + resUrl + " 图集映射找不到!!!!!!!!!!!!!");
        }
    } else if (asset_ && !asset_->IsUnloaded()) {
        lastTimeStamp_ = Now();
        sprite = asset_->LoadAsset<engine::Sprite>(name);
        // Kept under the name exactly as given, unlike LoadAsset's keys, so RemoveCacheSprite
        // needs the same spelling.
        if (sprite) sprites_[name] = sprite;
    }
    if (sprite) lastTimeStamp_ = Now();
    return sprite;
}

void VelaAsset::RemoveCacheSprite(const std::string& name) {
    auto at = sprites_.find(name);
    if (at == sprites_.end()) return;
    // Moved out before the erase so that the sprite is still owned here when Destroy receives its
    // raw pointer.
    std::shared_ptr<engine::Sprite> sprite = std::move(at->second);
    sprites_.erase(at);
    if (sprite) engine::Object::Destroy(sprite.get());
}

void VelaAsset::RemoveCachedAsset(const std::string& name) { assets_.erase(GetRealABName(name)); }

std::shared_ptr<engine::Shader> VelaAsset::GetShader(const std::string& name) {
    const std::string key = base::AsciiLowered(name);
    // The map is a raw pointer, so its owner is checked before the map is used; a dead owner
    // forces a fresh search.
    if (shaderMap_ && !mapsOwner_.IsLive()) shaderMap_ = nullptr;
    if (!shaderMap_) {
        engine::GameObject* root = contentObject();
        shaderMap_ = root ? VelaUI::UIPluginFactory::GetShaderMap(root) : nullptr;
        if (!shaderMap_) {
            engine::Debug::LogError("RES - " + resUrl + " shader映射找不到!!!!!!!!!!!!!");
            return nullptr;
        }
        mapsOwner_ = engine::Ref<engine::Object>(root);
    }
    return shaderMap_->GetSprite(key);
}

void VelaAsset::Unload(bool all) {
    if (asset_) asset_->Unload(all);
    // With the handle gone, later loads see a null bundle and a second Unload does nothing.
    asset_.reset();
}

void VelaAsset::Dispose(bool all) {
    assets_.clear();
    sprites_.clear();
    Unload(all);
    content_.reset();
    // Both maps were reached through the main object just released, so their pointers are dropped
    // with it.
    altasMap_ = nullptr;
    shaderMap_ = nullptr;
}

}  // namespace VelaBundle
