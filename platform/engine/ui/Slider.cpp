#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/JsonFields.h"

namespace engine {

float Slider::Clamp(float value) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    if (next == value_) return;
    value_ = next;
    if (!notify) return;
    onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    min_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (min_ == max_) return 0.0f;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnDeserialize(const json::Value& fields) {
    min_ = json::ReadFloat(fields, "minValue", min_);
    max_ = json::ReadFloat(fields, "maxValue", max_);
    wholeNumbers_ = json::ReadBool(fields, "wholeNumbers", wholeNumbers_);
    value_ = Clamp(json::ReadFloat(fields, "value", value_));
}

}  // namespace engine
