/*
 * Connects scripts to the engine scrollbar that init finds; a listener added before init is
 * dropped, not queued.
 */
#include "ui/VelaScrollbar.h"

#include "ui/BasicControl.h"

namespace VelaUI {

VelaScrollbar* VelaScrollbar::Create(engine::GameObject* go) { return CreateControl<VelaScrollbar>(go); }

void VelaScrollbar::init() { element_ = engine::Ref<engine::Scrollbar>(GetComponent<engine::Scrollbar>()); }

void VelaScrollbar::addValueChanged(std::function<void(float)> listener) {
    if (auto* e = element_.get()) e->onValueChanged.AddListener(std::move(listener));
}

void VelaScrollbar::Dispose() {
    // The listeners must go before Reset, which gives up the way to reach them.
    if (auto* e = element_.get()) e->onValueChanged.RemoveAllListeners();
    element_.Reset();
}

}  // namespace VelaUI
