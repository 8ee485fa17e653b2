#pragma once
// A tint fade in and out: at start the first renderer in the object's tree gets its own copy
// of its material; after Delay seconds (when above 0) the alpha of its "_TintColor" goes to 0
// and is tweened to 1 over FadeInDuration; when that ends, after Duration seconds (when above
// 0), it is tweened to 0 over FodeOutDuration, and nothing more happens. The material copy is
// destroyed with the component, and its tweens are killed. Main thread.
//
// Description fields: "Delay", "Duration", "FadeInDuration", "FodeOutDuration", "UVAnimation",
// "OffsetX", "OffsetY" (the last three have no effect).
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"
#include "platform/tween/Tween.h"

class UVAlphaFadeScript : public engine::Component {
public:
    float Delay = 0;
    float Duration = 0;
    float FadeInDuration = 0;
    float FodeOutDuration = 0;
    bool UVAnimation = true;
    float OffsetX = 1;
    float OffsetY = 1;

    const std::shared_ptr<engine::Material>& material() const { return material_; }
    // 0 before the fade-in, 1 while it runs, 2 waiting for the fade-out, 3 fading out or done.
    int phase() const { return phase_; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    static engine::Routine WaitThen(UVAlphaFadeScript* self, float seconds, bool fadeIn);
    void FadeIn();
    void FadeOut();
    void SetAlpha(float alpha);

    std::shared_ptr<engine::Material> material_;
    engine::Color color_;
    std::shared_ptr<tween::Tween> tween_;
    int phase_ = 0;
};
