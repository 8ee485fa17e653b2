#include "platform/engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/JsonFields.h"

namespace engine {

float Scrollbar::Snap(float value) const {
    if (std::isnan(value)) value = 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    if (steps_ > 1) {
        const float gaps = static_cast<float>(steps_ - 1);
        value = std::round(value * gaps) / gaps;
    }
    return value;
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Snap(value);
    if (next == value_) return;
    value_ = next;
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) { size_ = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f); }

void Scrollbar::SetNumberOfSteps(int32_t steps) {
    steps_ = std::clamp(steps, 0, 11);
    Set(value_, true);
}

void Scrollbar::OnDeserialize(const json::Value& fields) {
    Selectable::OnDeserialize(fields);
    steps_ = static_cast<int32_t>(std::clamp<int64_t>(json::ReadInt(fields, "numberOfSteps", steps_), 0, 11));
    SetSize(json::ReadFloat(fields, "size", size_));
    value_ = Snap(json::ReadFloat(fields, "value", value_));
}

}  // namespace engine
