#pragma once
// A graphic raycaster that reports at most one hit per pointer query: the top-most raycast
// target of its canvas under the pointer. It takes the engine's graphic raycaster's place on
// its canvas, so the event system routes that canvas through it. A graphic's depth is its
// draw order on the canvas (Graphic::depth); among equal depths the graphic registered first
// stays. A query reuses one list and allocates nothing once it has run. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"
#include "resources/maps/ICustomGraphicRaycaster.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
}  // namespace engine

namespace VelaUI {

using RaycastResult = engine::RaycastResult;

class CustomGraphicRaycaster : public engine::GraphicRaycaster,
                               public VelaCommon::UI::Interface::ICustomGraphicRaycaster {
public:
    // The object's raycaster, added when missing; null for a null object.
    static CustomGraphicRaycaster* Get(engine::GameObject* obj);

    void Init(engine::GameObject*) override {}
    void Release() override {}

    // The base raycaster's event camera, read once and kept while it lives.
    engine::Camera* eventCamera() const override;
    // Appends the top-most hit under the event's position: nothing when the canvas is
    // missing or has no graphics, the pointer is on another display or off the view, or
    // nothing is hit.
    void Raycast(const engine::PointerEventData& eventData, std::vector<RaycastResult>& results) override;

protected:
    void Awake() override;

private:
    mutable engine::Ref<engine::Camera> TargetCamera;
    engine::Ref<engine::Canvas> canvas_;
    std::vector<engine::Graphic*> m_RaycastResults;
};

}  // namespace VelaUI
