#pragma once
// A value between minValue and maxValue; the value is kept in that range. Main thread.
#include <algorithm>

#include "platform/engine/scene/Component.h"

namespace engine {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue)); }

private:
    float value_ = 0;
};

}  // namespace engine
