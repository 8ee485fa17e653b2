/*
 * Forwards state, selection and listeners to the engine toggle that init finds, and caches two
 * related objects: the label text and the object of the check graphic. The colour calls reach the
 * label through getTextComponent, which can search again, so a label missing at init can still be
 * picked up later.
 */
#include "ui/VelaToggle.h"

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/BasicControl.h"

namespace VelaUI {

VelaToggle* VelaToggle::Create(engine::GameObject* go) { return CreateControl<VelaToggle>(go); }

void VelaToggle::init() {
    element_ = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    text_ = engine::Ref<engine::Text>(FindInChildren<engine::Text>(gameObject()));
}

engine::GameObject* VelaToggle::getGraphicGo() {
    engine::Toggle* t = element_.get();
    if (!t) return nullptr;
    // A null graphic is not remembered, so the next call asks the toggle again; once an object is
    // kept, a different graphic on the toggle is not noticed.
    if (!graphicGo_)
        if (engine::Graphic* g = t->graphic()) graphicGo_ = engine::Ref<engine::GameObject>(g->gameObject());
    return graphicGo_.get();
}

engine::Text* VelaToggle::getTextComponent() {
    // Tested before the kept label, so no label is handed out without a toggle, even if init found
    // a text.
    if (!element_) return nullptr;
    if (engine::Text* kept = text_.get()) return kept;
    engine::Text* found = FindInChildren<engine::Text>(gameObject());
    // Reached when the label is inactive, for example: the first search passes over it, and this
    // one finds it if it is a direct child.
    if (!found) found = FindInDirectChildren<engine::Text>(gameObject());
    text_ = engine::Ref<engine::Text>(found);
    return found;
}

engine::Color VelaToggle::color() {
    engine::Text* t = getTextComponent();
    return t ? t->color() : engine::Color(1, 1, 1, 1);
}

void VelaToggle::setColor(engine::Color c) {
    if (engine::Text* t = getTextComponent()) t->SetColor(c);
}

bool VelaToggle::isOn() const { return element_ && element_->isOn(); }

void VelaToggle::setIsOn(bool on) {
    if (engine::Toggle* t = element_.get()) t->SetIsOn(on);
}

bool VelaToggle::interactable() const { return element_ && element_->interactable(); }

void VelaToggle::setInteractable(bool on) {
    if (engine::Toggle* t = element_.get()) t->SetInteractable(on);
}

void VelaToggle::Select() {
    if (engine::Toggle* t = element_.get()) t->Select();
}

void VelaToggle::setEnabled(bool on) {
    if (engine::Toggle* t = element_.get()) t->SetEnabled(on);
}

void VelaToggle::addValueChanged(std::function<void(bool)> listener) {
    if (engine::Toggle* t = element_.get()) t->onValueChanged.AddListener(std::move(listener));
}

void VelaToggle::Dispose() {
    // Needs element_, so it comes before the resets.
    if (engine::Toggle* t = element_.get()) t->onValueChanged.RemoveAllListeners();
    element_.Reset();
    text_.Reset();
}

}  // namespace VelaUI
