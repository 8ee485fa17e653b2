#pragma once
// One renderer hidden by an occlusion box: its own shared materials, as many slots of the
// shared transparent material, the fade in progress and the colour and property block of the
// fade. Turning transparent puts the transparent slots on and fades the alpha to 0.15 in
// 0.5 s through the renderer's property block; Resume gives the renderer back its own
// materials and the block it had before. Main thread.
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"

namespace tween {
class Tween;
}

class OcclusionBoxCache {
public:
    static constexpr float kFadedAlpha = 0.15f;
    static constexpr float kFadeSeconds = 0.5f;

    // Takes the renderer's current shared materials as normals; transparents has as many
    // slots, each the shared transparent material.
    OcclusionBoxCache(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& transparent);
    ~OcclusionBoxCache();
    OcclusionBoxCache(const OcclusionBoxCache&) = delete;
    OcclusionBoxCache& operator=(const OcclusionBoxCache&) = delete;

    // Shared transparent slots on, its own texture and colour in the block, and the fade to
    // kFadedAlpha starts.
    void Transparent();
    // Stops the fade; own materials and the block from before the fade back.
    void Resume();
    // Stops the fade and forgets the renderer, materials and block.
    void Clear();

    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> normals;
    std::vector<std::shared_ptr<engine::Material>> transparents;
    std::shared_ptr<tween::Tween> _tween;
    engine::Color _color{1, 1, 1, 1};
    engine::MaterialPropertyBlock _materialPropertyBlock;

private:
    void stopFade();
    void writeAlpha(float alpha);

    // The block the renderer had when it turned transparent, given back by Resume.
    engine::MaterialPropertyBlock savedBlock_;
    bool faded_ = false;
};
