#pragma once
// A raycast filter that refuses every hit: no pointer event lands on its object or below it.
// Made through the plug-in factory (or Get); Release removes it when Get added it. Main thread.
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/ICanvasRaycastFilter.h"
#include "resources/maps/IIgnoreRaycast.h"

namespace VelaUI {

class IgnoreRaycast : public engine::Component,
                      public engine::ICanvasRaycastFilter,
                      public VelaCommon::UI::Interface::IIgnoreRaycast {
public:
    // The object's filter, added (and marked isAdd) when missing; null for a null object.
    static IgnoreRaycast* Get(engine::GameObject* obj);

    bool IsRaycastLocationValid(engine::Vector2) override { return false; }
    void Init(engine::GameObject*) override {}
    // Destroys the component when Get added it.
    void Release() override;

    bool isAdd = false;
};

}  // namespace VelaUI
