/*
 * Every change of state meets in Set, whether it comes from a script or a click, and Set drops
 * unchanged values. The check graphic is updated before listeners run, so they see the new state.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowState();
}

void Toggle::ShowState() {
    Graphic* g = graphic_.get();
    if (!g) return;
    Color c = g->tintColor();
    // Only alpha is replaced, so the graphic keeps its own tint; the change fades over 0.1
    // seconds.
    c.a = isOn_ ? 1.0f : 0.0f;
    g->CrossFadeColor(c, 0.1f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // A graphic assigned before waking wins over the described path.
    if (!graphic_ && !graphicPath_.empty()) {
        if (Transform* t = transform()->Find(graphicPath_)) graphic_ = Ref<Graphic>(t->GetComponent<Graphic>());
    }
    ShowState();
}

void Toggle::OnDeserialize(const json::Value& fields) {
    Selectable::OnDeserialize(fields);
    // A missing field keeps the current value.
    isOn_ = json::ReadBool(fields, "isOn", isOn_);
    graphicPath_ = json::ReadString(fields, "graphic", graphicPath_);
}

}  // namespace engine
