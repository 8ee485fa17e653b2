#pragma once
// Ready-made tweens on the UI widgets, started on the manager like Tweens': the anchored 3D
// position and the size of a rect transform, a canvas group's alpha, an image's fill amount,
// a slider's value, a grid layout's cell size, a layout element's minimum size, and text
// typing. Each holds its target weakly and stops (without completing) once it is destroyed.
// Main thread.
#include <memory>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class Image;
class LayoutElement;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace tween {

class UiTweens {
public:
    static std::shared_ptr<ValueTween<engine::Vector3>> AnchorPos3D(engine::RectTransform* target, engine::Vector3 to, float duration);
    // The size (sizeDelta) of the rect.
    static std::shared_ptr<ValueTween<engine::Vector3>> Size(engine::RectTransform* target, engine::Vector2 to, float duration);
    static std::shared_ptr<ValueTween<float>> Fade(engine::CanvasGroup* target, float toAlpha, float duration);
    static std::shared_ptr<ValueTween<float>> FillAmount(engine::Image* target, float to, float duration);
    static std::shared_ptr<ValueTween<float>> SliderValue(engine::Slider* target, float to, float duration);
    static std::shared_ptr<ValueTween<engine::Vector3>> CellSize(engine::GridLayoutGroup* target, engine::Vector2 to, float duration);
    // minWidth and minHeight together.
    static std::shared_ptr<ValueTween<engine::Vector3>> MinSize(engine::LayoutElement* target, engine::Vector2 to, float duration);
    // Reveals `text` over the duration, one character (UTF-8 code point) at a time; with rich
    // text on, a tag ("<...>") counts as no character and is always written whole, so the
    // shown part is well-formed markup.
    static std::shared_ptr<ValueTween<float>> Type(engine::Text* target, std::string text, float duration, bool richText);
    // The text shown at `share` (0..1) of the typing (tests, and Type itself).
    static std::string TypedPart(const std::string& text, float share, bool richText);
};

}  // namespace tween
