/*
 * Builds tweens that read a start value from a UI widget and write interpolated values back to it.
 * Each widget function hands a getter and a setter to Start, which ties them to a weak reference,
 * picks interpolation and snapping by value type and adds the tween to the TweenManager. Only
 * float and Vector3 values are tweened, so two-component sizes travel as a Vector3 with z = 0 and
 * are flattened again in the setter. Typing is a float tween of the shown share from 0 to 1,
 * turned into text at each step by TypedPart.
 */
#include "platform/tween/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/engine/scene/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenManager.h"

namespace tween {
namespace {
using engine::Vector2;
using engine::Vector3;

Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
// t is not clamped, so a value beyond 1 overshoots the target: from 2 to 4 at t = 1.5 gives 5.
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector3 SnapVector(const Vector3& v) { return {SnapValue(v.x), SnapValue(v.y), SnapValue(v.z)}; }
float SnapFloat(const float& v) { return SnapValue(v); }

// Callers name only T; the widget type and both callables are deduced. The callables take a
// reference, because the null and lifetime checks happen here and not in each widget function.
template <typename T, typename O, typename Get, typename Set>
std::shared_ptr<ValueTween<T>> Start(O* target, T to, float duration, Get get, Set set) {
    engine::Ref<O> ref(target);
    typename ValueTween<T>::Lerp lerp;
    typename ValueTween<T>::Snap snap;
    // The branch must be resolved at compile time, since the vector functions cannot be assigned
    // to the float signatures. Any T other than float takes the vector branch.
    if constexpr (std::is_same_v<T, float>) {
        lerp = LerpFloat;
        snap = SnapFloat;
    } else {
        lerp = LerpVector;
        snap = SnapVector;
    }
    // The lambdas copy the reference, never the raw pointer, so the tween may outlive the widget:
    // reads then give T{}, writes are dropped and the liveness test turns false.
    auto tween = std::make_shared<ValueTween<T>>(
        [ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
        [ref, set](const T& v) {
            if (O* o = ref.get()) set(*o, v);
        },
        to, duration, lerp, [ref] { return ref.IsLive(); }, snap);
    return TweenManager::Instance()->Add(std::move(tween));
}

Vector3 Of(Vector2 v) { return {v.x, v.y, 0}; }
Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }
}  // namespace

std::shared_ptr<ValueTween<Vector3>> UiTweens::AnchorPos3D(engine::RectTransform* target, Vector3 to, float duration) {
    return Start<Vector3>(target, to, duration, [](engine::RectTransform& r) { return r.anchoredPosition3D(); },
                          [](engine::RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); });
}

std::shared_ptr<ValueTween<Vector3>> UiTweens::Size(engine::RectTransform* target, Vector2 to, float duration) {
    return Start<Vector3>(target, Of(to), duration, [](engine::RectTransform& r) { return Of(r.sizeDelta()); },
                          [](engine::RectTransform& r, const Vector3& v) { r.SetSizeDelta(Flat(v)); });
}

std::shared_ptr<ValueTween<float>> UiTweens::Fade(engine::CanvasGroup* target, float toAlpha, float duration) {
    // Interpolation may overshoot, so alpha is limited on writing: 1.1 is stored as 1.
    return Start<float>(target, toAlpha, duration, [](engine::CanvasGroup& g) { return g.alpha; },
                        [](engine::CanvasGroup& g, const float& a) { g.alpha = std::clamp(a, 0.0f, 1.0f); });
}

std::shared_ptr<ValueTween<float>> UiTweens::FillAmount(engine::Image* target, float to, float duration) {
    return Start<float>(target, to, duration, [](engine::Image& i) { return i.fillAmount(); },
                        [](engine::Image& i, const float& v) { i.SetFillAmount(v); });
}

std::shared_ptr<ValueTween<float>> UiTweens::SliderValue(engine::Slider* target, float to, float duration) {
    return Start<float>(target, to, duration, [](engine::Slider& s) { return s.value(); },
                        [](engine::Slider& s, const float& v) { s.SetValue(v); });
}

std::shared_ptr<ValueTween<Vector3>> UiTweens::CellSize(engine::GridLayoutGroup* target, Vector2 to, float duration) {
    return Start<Vector3>(target, Of(to), duration, [](engine::GridLayoutGroup& g) { return Of(g.cellSize()); },
                          [](engine::GridLayoutGroup& g, const Vector3& v) { g.SetCellSize(Flat(v)); });
}

std::shared_ptr<ValueTween<Vector3>> UiTweens::MinSize(engine::LayoutElement* target, Vector2 to, float duration) {
    return Start<Vector3>(target, Of(to), duration,
                          [](engine::LayoutElement& e) { return Vector3{e.minWidth, e.minHeight, 0}; },
                          [](engine::LayoutElement& e, const Vector3& v) {
                              e.minWidth = v.x;
                              e.minHeight = v.y;
                          });
}

// Both passes step through the text with the same two helpers, so they agree on what is a tag and
// what is a character.
std::string UiTweens::TypedPart(const std::string& text, float share, bool richText) {
    // Count the visible characters first, then write tags whole and characters up to the share.
    auto charLength = [&](size_t i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // counts as one, which keeps the loops advancing.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that are left.
        return std::min(n, text.size() - i);
    };
    auto tagLength = [&](size_t i) -> size_t {
        if (!richText || text[i] != '<') return 0;
        const size_t close = text.find('>', i);
        // An unclosed '<' is an ordinary visible character. Zero can mean "no tag" because the
        // shortest tag, "<>", has length 2.
        return close == std::string::npos ? 0 : close - i + 1;
    };
    size_t visible = 0;
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = tagLength(i)) { i += tag; continue; }
        i += charLength(i);
        ++visible;
    }
    // The small addition keeps a product that rounding left just under a whole number, such as
    // 2.99999, from losing a character. Half of 5 characters shows 2.
    const auto shown = static_cast<size_t>(std::floor(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(visible) + 1e-4f));
    std::string out;
    out.reserve(text.size());
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        // Tags are copied even past the shown share, so the loop cannot stop early: "<b>Hi</b>" at
        // 0.5 gives "<b>H</b>".
        if (const size_t tag = tagLength(i)) {
            out.append(text, i, tag);
            i += tag;
            continue;
        }
        const size_t n = charLength(i);
        if (count < shown) out.append(text, i, n);
        ++count;
        i += n;
    }
    return out;
}

std::shared_ptr<ValueTween<float>> UiTweens::Type(engine::Text* target, std::string text, float duration, bool richText) {
    // The getter ignores the widget, so typing starts at share 0 whatever text is displayed. The
    // setter owns the full text.
    auto tween = Start<float>(target, 1.0f, duration, [](engine::Text&) { return 0.0f; },
                              [text = std::move(text), richText](engine::Text& t, const float& share) {
                                  std::string part = TypedPart(text, share, richText);
                                  // Many steps reveal no new character; comparing first spares the
                                  // widget those updates.
                                  if (part != t.text()) t.SetText(std::move(part));
                              });
    return tween;
}

}  // namespace tween
