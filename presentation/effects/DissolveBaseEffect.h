#pragma once
// Base of the dissolve behaviours put on a scene object: Execute swaps every material of the
// selected renderers of the object's tree (the role-effect rule) for a new dissolve material
// (kind 1 "mats/Dissolve"; kind 2 "mats/Dissolve2" tinted with "_TintColor") that keeps the
// slot's main texture, then doit tweens "_Amount". The renderers' first materials are
// remembered; the dissolve materials made are destroyed when they leave the renderers (a
// repeated run, Appear's end) or with the component, which gives the renderers that still
// draw with its materials their remembered ones back. Another kind logs and swaps nothing.
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Renderer;
}
namespace tween {
class Tween;
}

class DissolveBaseEffect : public engine::Component {
public:
    void Execute(float seconds, int32_t kind, engine::Color tint);

    float amount() const { return _amount; }
    bool ended() const { return _endDestory; }
    const std::vector<std::shared_ptr<engine::Material>>& materials() const { return _matLst; }

protected:
    virtual void doit() = 0;
    // A tween of the amount from `from` to `to` over the timer, writing "_Amount" at each step
    // and calling ended at its end. A time of 0 or less ends on the next frame's step.
    void RunAmount(float from, float to, std::function<void()> ended);
    void SetAmount(float amount);
    // Every remembered renderer gets its first materials back; the dissolve materials go.
    void RestoreMaterials();
    void DestroyMade();
    void OnDestroy() override;

    float _amount = 0;
    float _step = 0;
    bool _endDestory = false;
    std::vector<std::shared_ptr<engine::Material>> _matLst;
    std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>> _materials;
    float _timer = 0;
    float _useTimer = 0;
    std::shared_ptr<tween::Tween> tween_;
};
