/*
 * Recomputes the scale factor from the current screen size and pushes it into the root canvas on
 * the same object, which is then laid out again. World-space and nested canvases are left alone.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::FactorFor(float width, float height) const {
    // Falls back to 1, since the canvas would refuse a non-positive factor and keep its old one.
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
    // The logarithms below need positive ratios; the negated test also catches NaN.
    if (!(width > 0 && height > 0 && reference_.x > 0 && reference_.y > 0)) return 1.0f;
    const float match = std::clamp(match_, 0.0f, 1.0f);
    const float logWidth = std::log2(width / reference_.x);
    const float logHeight = std::log2(height / reference_.y);
    // A 1600 x 600 screen against 800 x 600 has logs 1 and 0; at match 0.5 the factor is 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // Must come before FitScreen, which scales and divides by the stored factor.
    canvas->SetScaleFactor(FactorFor(width, height));
    canvas->FitScreen(width, height);
}

void CanvasScaler::OnDeserialize(const json::Value& fields) {
    const int64_t mode = json::ReadInt(fields, "uiScaleMode", static_cast<int32_t>(mode_));
    if (mode == 0 || mode == 1) mode_ = static_cast<ScaleMode>(mode);
    scaleFactor_ = json::ReadFloat(fields, "scaleFactor", scaleFactor_);
    match_ = json::ReadFloat(fields, "matchWidthOrHeight", match_);
    const json::Value& r = json::Member(fields, "referenceResolution");
    // A malformed resolution leaves the old one whole.
    if (r.is_array() && r.size() == 2 && r[0].is_number() && r[1].is_number())
        reference_ = {r[0].get<float>(), r[1].get<float>()};
}

}  // namespace engine
