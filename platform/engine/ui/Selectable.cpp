#include "platform/engine/ui/Selectable.h"

#include "platform/engine/JsonFields.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on) pointerDown_ = false;
    UpdateTransition();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    UpdateTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = Ref<Graphic>(graphic);
    UpdateTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition() {
    Graphic* target = target_.get();
    if (transition_ != Transition::ColorTint || !target) return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
        case SelectionState::Normal: break;
    }
    const float m = colors_.colorMultiplier;
    target->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, colors_.fadeDuration);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
    pointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateTransition();
}

void Selectable::Awake() {
    if (!target_) target_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateTransition(); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    UpdateTransition();
}

void Selectable::OnDeserialize(const json::Value& fields) {
    interactable_ = json::ReadBool(fields, "interactable", interactable_);
    const int64_t t = json::ReadInt(fields, "transition", static_cast<int32_t>(transition_));
    if (t >= 0 && t <= 3) transition_ = static_cast<Transition>(t);
}

}  // namespace engine
