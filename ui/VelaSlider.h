#pragma once
// The scripts' handle on a slider: value, bounds and value-changed listeners. Bounds given
// before the slider is found are kept and applied by init, the maximum first; −1 means "not
// set", so −1 itself is never applied that way. Without a slider the value reads 0. Main
// thread.
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Slider.h"

namespace VelaUI {

class VelaSlider : public engine::Component {
public:
    static constexpr float kNotSet = -1.0f;

    static VelaSlider* Create(engine::GameObject* go);

    virtual void init();
    float Value() const { return element_ ? element_->value() : 0.0f; }
    void setValue(float v) { if (auto* e = element_.get()) e->SetValue(v); }
    void setMax(float v);
    void setMin(float v);
    void addValueChanged(std::function<void(float)> listener);
    // Removes every value-changed listener and forgets the slider.
    void Dispose();

    engine::Slider* slider() const { return element_.get(); }
    float pendingMax() const { return max_; }
    float pendingMin() const { return min_; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::Slider> element_;  // _mElement
    float max_ = kNotSet;                  // _max
    float min_ = kNotSet;                  // _min
};

}  // namespace VelaUI
