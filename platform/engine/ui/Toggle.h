#pragma once
// A selectable with an on/off state: a left click while it is interactable (and active and
// enabled) flips isOn. Setting isOn to another value calls the value-changed listeners with the
// new state; setting the value it has calls nothing. The check graphic shows the state: its
// renderer alpha (tint) is 1 while on and 0 while off. Main thread.
//
// Description: as Selectable's, plus {"isOn": b, "graphic": "child/path"} (the check graphic's
// object below the toggle; its graphic is taken when the toggle wakes).
#include <string>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    std::string graphicPath_;
};

}  // namespace engine
