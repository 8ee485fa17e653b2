#pragma once
// Marks an object whose drags and clicks both count: Get ensures a canvas group on it, so the
// sub-tree keeps catching the pointer while a drag runs. Release removes it when Get added
// it. Main thread.
#include "platform/engine/scene/Component.h"
#include "resources/maps/ICanDragAndClick.h"

namespace VelaUI {

class CanDragAndClick : public engine::Component, public VelaCommon::UI::Interface::ICanDragAndClick {
public:
    // The object's marker, added (and marked isAdd) when missing, with a canvas group added
    // when the object has none; null for a null object.
    static CanDragAndClick* Get(engine::GameObject* obj);

    void Init(engine::GameObject*) override {}
    void Release() override;

    bool isAdd = false;
};

}  // namespace VelaUI
