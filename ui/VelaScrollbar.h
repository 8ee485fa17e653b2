#pragma once
// The scripts' handle on a scrollbar: number of steps, value, size, interactable flag and
// value-changed listeners. Without a scrollbar the getters give 0 and the rest does nothing.
// Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Scrollbar.h"

namespace VelaUI {

class VelaScrollbar : public engine::Component {
public:
    static VelaScrollbar* Create(engine::GameObject* go);

    virtual void init();
    int32_t NumberOfSteps() const { return element_ ? element_->numberOfSteps() : 0; }
    void setNumberOfSteps(int32_t n) { if (auto* e = element_.get()) e->SetNumberOfSteps(n); }
    float Value() const { return element_ ? element_->value() : 0.0f; }
    void setValue(float v) { if (auto* e = element_.get()) e->SetValue(v); }
    float Size() const { return element_ ? element_->size() : 0.0f; }
    void setSize(float v) { if (auto* e = element_.get()) e->SetSize(v); }
    void setInteractable(bool on) { if (auto* e = element_.get()) e->SetInteractable(on); }
    void addValueChanged(std::function<void(float)> listener);
    // Removes every value-changed listener and forgets the scrollbar.
    void Dispose();

    engine::Scrollbar* scrollbar() const { return element_.get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::Scrollbar> element_;  // _mElement
};

}  // namespace VelaUI
