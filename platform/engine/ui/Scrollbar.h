#pragma once
// A scrollbar: a value 0..1 (clamped) and a handle size 0..1. With numberOfSteps above 1 the
// value snaps to the nearest of that many evenly spaced steps. A change of value calls the
// value-changed listeners; setting the value it already has calls nothing. Nothing is drawn:
// the handle rectangle a real scrollbar moves is not modelled. Main thread.
//
// Description: as Selectable's, plus {"value": f, "size": f, "numberOfSteps": n}.
#include <cstdint>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Scrollbar : public Selectable {
public:
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    int32_t numberOfSteps() const { return steps_; }
    // [Limit: 0..11, as the engine's] clamped; the value snaps to the new steps.
    void SetNumberOfSteps(int32_t steps);

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    float Snap(float value) const;
    void Set(float value, bool notify);

    float value_ = 0.0f;
    float size_ = 0.2f;
    int32_t steps_ = 0;
};

}  // namespace engine
