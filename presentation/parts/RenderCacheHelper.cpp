/*
 * Collects the active renderers below a transform with their shared material lists, so that a
 * caller can swap materials and later put the saved lists back. Both cache builders use the same
 * walk and the same filter, and differ in the layers and object names they accept. The transparent
 * material lives in one function-local static that is filled on first request and emptied by
 * Release.
 */
#include "presentation/parts/RenderCacheHelper.h"

#include <string>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/bundles/AssetLoader.h"

namespace {

// The NoMainCamera layer counts only when asked for: getCache passes true and getPlayCache false,
// so a renderer on that layer can appear in the second cache but not in the first.
bool Skipped(const engine::Renderer* r, bool withNoMainCamera) {
    if (dynamic_cast<const engine::ParticleSystemRenderer*>(r)) return true;
    const int32_t layer = r->gameObject()->layer();
    if (layer == LayerHelper::TransparentFX() || layer == LayerHelper::Title()) return true;
    return withNoMainCamera && layer == LayerHelper::NoMainCamera();
}

// A null root gives an empty list, so the cache built from it is empty too and reverting it does
// nothing.
std::vector<engine::Renderer*> ActiveRenderers(engine::Transform* root) {
    if (!root || !root->gameObject()) return {};
    return root->gameObject()->GetComponentsInChildren<engine::Renderer>(false);
}

}  // namespace

std::shared_ptr<engine::Material>& RenderCacheHelper::transparent_() {
    static std::shared_ptr<engine::Material> material;
    return material;
}

std::shared_ptr<engine::Material> RenderCacheHelper::GetTransparentMaterial() {
    std::shared_ptr<engine::Material>& material = transparent_();
    if (!material) {
        std::shared_ptr<engine::Shader> shader = VelaBundle::AssetLoader::GetShader(kTransparentShader);
        if (!shader)
            engine::Debug::LogWarning(std::string("RenderCacheHelper: shader \"") + kTransparentShader +
                                      "\" not found; the transparent material names it without it");
        // The material made without a shader is kept as well, so the lookup is not tried again
        // until Release has run.
        material = std::make_shared<engine::Material>(shader ? shader->name() : std::string(kTransparentShader));
    }
    return material;
}

// Every element points to the same material, so a change to one shows on all; what differs per
// renderer belongs in its property block, as DoChangeToTransparent does. A negative count is
// turned into 0 before the cast, which would otherwise make it a huge size.
std::vector<std::shared_ptr<engine::Material>> RenderCacheHelper::GetTransparentMaterials(int32_t count) {
    return std::vector<std::shared_ptr<engine::Material>>(count > 0 ? static_cast<size_t>(count) : 0,
                                                          GetTransparentMaterial());
}

RenderCache RenderCacheHelper::getCache(engine::Transform* root) {
    RenderCache cache;
    for (engine::Renderer* r : ActiveRenderers(root)) {
        if (Skipped(r, true)) continue;
        cache[r->GetInstanceID()] = SavedRender{engine::Ref<engine::Renderer>(r), GetMaterials(r)};
    }
    return cache;
}

RenderCache RenderCacheHelper::getPlayCache(engine::Transform* root) {
    RenderCache cache;
    for (engine::Renderer* r : ActiveRenderers(root)) {
        if (Skipped(r, false)) continue;
        const std::string& name = r->gameObject()->name();
        // The match is case-sensitive and accepts any position: "avatar_head" passes, "Player_1"
        // does not.
        if (name.find("player") == std::string::npos && name.find("avatar") == std::string::npos) continue;
        std::vector<std::shared_ptr<engine::Material>> materials = GetMaterials(r);
        if (materials.empty()) continue;
        cache[r->GetInstanceID()] = SavedRender{engine::Ref<engine::Renderer>(r), std::move(materials)};
    }
    return cache;
}

void RenderCacheHelper::revertRender(const RenderCache& cache) {
    // The cache stays filled after this; RolePartBase clears its own copy afterwards, because a
    // non-empty cache is what marks a part as transparent.
    for (const auto& [id, saved] : cache)
        if (engine::Renderer* r = saved.renderer.get()) r->SetSharedMaterials(saved.materials);
}

std::vector<std::shared_ptr<engine::Material>> RenderCacheHelper::GetMaterials(const engine::Renderer* renderer) {
    return renderer ? renderer->sharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
}

std::shared_ptr<engine::Material> RenderCacheHelper::GetMaterial(const engine::Renderer* renderer) {
    return renderer ? renderer->sharedMaterial() : nullptr;
}

// Renderers still using the material keep it alive through their own shared pointers; the next
// request makes a new one.
void RenderCacheHelper::Release() { transparent_().reset(); }
