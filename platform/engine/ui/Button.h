#pragma once
// A selectable that raises onClick when the event system delivers a left click to it while it
// is interactable and active and enabled (a click from another button, or on a disabled or
// non-interactable button, raises nothing). Main thread.
//
// Description: as Selectable's, with "type": "Button".
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
