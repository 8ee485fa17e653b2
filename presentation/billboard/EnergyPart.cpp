/*
 * Shows a fraction from 0 to 1 by scaling one child of the template along x. Values arrive as text
 * through set; before the set-up only the latest text is kept, and initilize applies it.
 * initComponet finds the children that the other methods work on, and those methods skip a child
 * that was not found.
 */
#include "presentation/billboard/EnergyPart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

// Accepts a number only when it fills the whole trimmed text: " +0.5 " gives 0.5, while "0.5x",
// "+" and blank text give nothing.
std::optional<float> EnergyPart::ParseFraction(const std::string& s) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    while (first < last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(last[-1]))) --last;
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (first < last && *first == '+') ++first;
    if (first == last) return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

void EnergyPart::initComponet() {
    engine::Transform* t = Target();
    virtualValue = engine::Ref<engine::Transform>(t ? t->Find(virtualValueName) : nullptr);
    if (engine::Transform* slow = virtualValue.get()) slow->gameObject()->SetActive(false);
    realValue = engine::Ref<engine::Transform>(t ? t->Find(realValueName) : nullptr);
    bg = engine::Ref<engine::Transform>(t ? t->Find(bgName) : nullptr);
    spRender = engine::Ref<engine::SpriteRenderer>(realValue ? realValue->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr);
}

void EnergyPart::initilize() {
    initComponet();
    setMask();
    showProcess(process);
    // Has to be true before the waiting text is passed to set, which would otherwise just store it
    // again.
    _isinitilize = true;
    if (!processStr.empty()) {
        const std::string waiting = processStr;
        processStr.clear();
        set(waiting);
    }
}

void EnergyPart::set(const std::string& s) {
    if (!_isinitilize) {
        processStr = s;
        return;
    }
    const std::optional<float> value = ParseFraction(s);
    if (!value) return;
    // "1.7" fills the bar and "-0.2" empties it; text that is not a number has already returned
    // and leaves the bar unchanged.
    process = std::clamp(*value, 0.0f, 1.0f);
    showProcess(process);
}

void EnergyPart::showProcess(float f) {
    engine::Transform* value = realValue.get();
    if (!value) return;
    engine::Vector3 scale = value->localScale();
    // Only x changes, so the template's own y and z scale are kept; a NaN fails the comparison and
    // becomes 0.
    scale.x = f > 0 ? f : 0;
    value->SetLocalScale(scale);
}

void EnergyPart::setMask() {
    const int32_t layer = maskLayer();
    if (engine::GameObject* go = targetObject()) go->SetLayer(layer);
    if (engine::Transform* value = realValue.get()) value->gameObject()->SetLayer(layer);
    if (engine::Transform* back = bg.get()) back->gameObject()->SetLayer(layer);
}

float EnergyPart::Height() {
    if (!_isinitilize) return kSizeBeforeSetUp;
    engine::SpriteRenderer* renderer = spRender.get();
    if (!renderer) return 0.0f;
    // Measured once: the world box is not worked out again for a height that is kept.
    return hasRealHeight() ? getRealHeight(0) : getRealHeight(renderer->bounds().size().y);
}

float EnergyPart::Width() {
    if (!_isinitilize) return kSizeBeforeSetUp;
    engine::SpriteRenderer* renderer = spRender.get();
    // Unlike the height, this is measured on every call, from the renderer that showProcess
    // scales, so it follows the current fill.
    return renderer ? getRealWidth(renderer->bounds().size().x) : 0.0f;
}

// The references are dropped before the base gives the template back, so the part no longer
// reaches into an object the pool may hand out again.
void EnergyPart::Dispose() {
    bg.Reset();
    virtualValue.Reset();
    realValue.Reset();
    spRender.Reset();
    BasePart::Dispose();
}
