#pragma once
// A UI slider: a value between minValue and maxValue (0 and 1 by default), clamped on every set,
// rounded when wholeNumbers is on. A change of value calls the onValueChanged handlers with the
// new value; setting the value it already has calls nothing. Nothing is drawn: the fill and
// handle rectangles a real slider would move are not modelled.
//
// Description: {"minValue": f, "maxValue": f, "value": f, "wholeNumbers": b}. Main thread.
#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Slider : public Component {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A range with max below min is stored as given; the value is then clamped to [max, min].
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamps (and rounds) the value; calls the handlers when it changed.
    void SetValue(float value);
    // Sets the value without calling the handlers.
    void SetValueWithoutNotify(float value);
    // The value's place in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The value-changed event: a listener that throws is logged and the others still run.
    int64_t AddValueChanged(std::function<void(float)> handler) { return onValueChanged_.AddListener(std::move(handler)); }
    bool RemoveValueChanged(int64_t id) { return onValueChanged_.RemoveListener(id); }
    void RemoveAllValueChanged() { onValueChanged_.RemoveAllListeners(); }
    int32_t valueChangedCount() const { return onValueChanged_.listenerCount(); }

    void OnDeserialize(const json::Value& fields) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
