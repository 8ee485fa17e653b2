/*
 * Keeps the slider bounds beside the engine slider, so init can apply them whether they came
 * before or after an earlier init.
 */
#include "ui/VelaSlider.h"

#include "ui/BasicControl.h"

namespace VelaUI {

VelaSlider* VelaSlider::Create(engine::GameObject* go) { return CreateControl<VelaSlider>(go); }

void VelaSlider::init() {
    element_ = engine::Ref<engine::Slider>(GetComponent<engine::Slider>());
    engine::Slider* s = element_.get();
    if (!s) return;
    if (max_ != kNotSet) s->SetMaxValue(max_);
    if (min_ != kNotSet) s->SetMinValue(min_);
}

void VelaSlider::setMax(float v) {
    // Stored even when a slider is present: after setMax(50), Dispose and a new init, the slider
    // found then gets 50 again.
    max_ = v;
    if (auto* s = element_.get()) s->SetMaxValue(v);
}

void VelaSlider::setMin(float v) {
    min_ = v;
    if (auto* s = element_.get()) s->SetMinValue(v);
}

void VelaSlider::addValueChanged(std::function<void(float)> listener) {
    if (auto* s = element_.get()) s->AddValueChanged(std::move(listener));
}

void VelaSlider::Dispose() {
    if (auto* s = element_.get()) s->RemoveAllValueChanged();
    element_.Reset();
}

}  // namespace VelaUI
