#pragma once
// A delayed fade of one renderer's tint: each enable takes the first renderer in the object's
// tree, sets the alpha of its material's "_TintColor" to 1, and after WaitSec seconds starts a
// tween of that alpha to 0 over fadeSec seconds (which then runs on by itself). Disabling stops
// the wait; destroying also drops the renderer. Main thread.
//
// Description fields: "WaitSec", "fadeSec".
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Component.h"

class DissolveNoVertexScript : public engine::Component {
public:
    float WaitSec = 0;
    float fadeSec = 0;
    engine::Color _tintColor;
    engine::Ref<engine::Renderer> _render;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    static engine::Routine Fade(DissolveNoVertexScript* self);
};
