#pragma once
// Sets the scale factor of the root canvas on its object. Constant pixel size uses
// `scaleFactor` as it is; scale with screen size compares the screen with `referenceResolution`
// and blends width against height by `matchWidthOrHeight` (0 follows the width, 1 the height)
// in log space, so a screen twice as wide and half as tall at 0.5 keeps a factor of 1. Handle
// runs every frame (Update) and can be called directly once the screen changes. Main thread.
//
// Description: {"type": "CanvasScaler", "uiScaleMode": 0|1, "scaleFactor": f,
//               "referenceResolution": [w, h], "matchWidthOrHeight": f}.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // The factor for a screen of `width` x `height`; non-positive sizes or reference give 1.
    float FactorFor(float width, float height) const;
    // Applies the factor for the current screen to the canvas on this object.
    void Handle();

protected:
    void Update() override { Handle(); }
    void OnDeserialize(const json::Value& fields) override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 reference_{800, 600};
    float match_ = 0.0f;
};

}  // namespace engine
