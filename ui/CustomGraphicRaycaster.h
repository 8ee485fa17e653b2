#pragma once
// A graphic raycaster that reports at most one hit per pointer query: the top-most raycast
// target of its canvas under the pointer. It works on screen-space canvases without an event
// camera (the engine layer has no cameras for UI yet); a graphic's depth is its place in the
// canvas's hierarchy order, so a graphic later in the hierarchy (drawn later) wins, and the
// raycast filters on the graphic and its parents may refuse the hit.
// Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "resources/maps/ICustomGraphicRaycaster.h"

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

namespace VelaUI {

class CustomGraphicRaycaster;

struct RaycastResult {
    engine::Ref<engine::GameObject> gameObject;
    CustomGraphicRaycaster* module = nullptr;
    float distance = 0;
    int32_t index = 0;
    int32_t depth = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    engine::Vector2 screenPosition;
};

class CustomGraphicRaycaster : public engine::Component, public VelaCommon::UI::Interface::ICustomGraphicRaycaster {
public:
    // The object's raycaster, added when missing; null for a null object.
    static CustomGraphicRaycaster* Get(engine::GameObject* obj);

    void Init(engine::GameObject*) override {}
    void Release() override {}

    // Appends the top-most hit under the event's position (nothing when the canvas is missing,
    // the point is off the screen or nothing is hit).
    void Raycast(const engine::PointerEventData& eventData, std::vector<RaycastResult>& results);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Canvas> canvas_;
    std::vector<engine::Graphic*> m_RaycastResults;
};

}  // namespace VelaUI
