/*
 * Swaps a renderer's shared materials for transparent ones and fades it through its property
 * block, then undoes both. Transparent saves the block and starts a tween that feeds writeAlpha;
 * Resume puts the saved state back. The tween's callback holds a bare this, so Resume, Clear and
 * the destructor stop it first.
 */
#include "world/scene/OcclusionBoxCache.h"

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

namespace {
int32_t ColorId() {
    static const int32_t id = ShaderPropertyHelpr::getPropertyId("_Color");
    return id;
}
int32_t MainTexId() {
    static const int32_t id = ShaderPropertyHelpr::getPropertyId("_MainTex");
    return id;
}
}  // namespace

OcclusionBoxCache::OcclusionBoxCache(engine::Renderer* r, const std::shared_ptr<engine::Material>& transparent)
    : renderer(r) {
    if (r) normals = r->sharedMaterials();
    transparents.assign(normals.size(), transparent);
}

OcclusionBoxCache::~OcclusionBoxCache() { stopFade(); }

void OcclusionBoxCache::stopFade() {
    if (_tween) {
        _tween->Kill(false);
        _tween.reset();
    }
}

void OcclusionBoxCache::writeAlpha(float alpha) {
    _color.a = alpha;
    engine::Renderer* r = renderer.get();
    if (!r) return;
    // Read afresh at each step, so that the texture and other properties in the block survive the
    // write.
    r->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetColor(ColorId(), _color);
    r->SetPropertyBlock(_materialPropertyBlock);
}

void OcclusionBoxCache::Transparent() {
    stopFade();
    engine::Renderer* r = renderer.get();
    if (!r) return;
    // Only the first of repeated calls saves; a later one would store the faded block as the
    // renderer's own.
    if (!faded_) r->GetPropertyBlock(savedBlock_);
    faded_ = true;
    r->SetSharedMaterials(transparents);
    _color.a = 1.0f;
    r->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetColor(ColorId(), _color);
    if (!normals.empty() && normals.front()) _materialPropertyBlock.SetTexture(MainTexId(), normals.front()->mainTexture());
    r->SetPropertyBlock(_materialPropertyBlock);
    _tween = tween::Tweens::Value(_color.a, kFadedAlpha, kFadeSeconds, [this](float alpha) { writeAlpha(alpha); });
}

void OcclusionBoxCache::Resume() {
    stopFade();
    engine::Renderer* r = renderer.get();
    if (r) {
        r->SetSharedMaterials(normals);
        // Without a fade, savedBlock_ holds nothing of the renderer's and would overwrite its
        // current block.
        if (faded_) r->SetPropertyBlock(savedBlock_);
    }
    faded_ = false;
}

void OcclusionBoxCache::Clear() {
    stopFade();
    renderer = nullptr;
    normals.clear();
    transparents.clear();
    _materialPropertyBlock.Clear();
    savedBlock_.Clear();
    faded_ = false;
}
