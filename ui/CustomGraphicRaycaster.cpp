// One pointer query in eight steps: canvas and graphics present; the display the canvas draws
// to; the pointer's display-relative position (the zero vector on a single display means "use
// the pointer position on display 0"); the viewport test; the camera ray; the candidate search
// over the canvas's graphics in registry order, keeping one best graphic and its depth (start
// -1, replaced only by a strictly greater depth); the facing and distance test of that one
// graphic; and one result. The candidate is held in m_RaycastResults, a list reused between
// queries, so a query allocates nothing once the list has grown.
#include "ui/CustomGraphicRaycaster.h"

#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Display.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace VelaUI {

CustomGraphicRaycaster* CustomGraphicRaycaster::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* found = obj->GetComponent<CustomGraphicRaycaster>()) return found;
    return obj->AddComponent<CustomGraphicRaycaster>();
}

void CustomGraphicRaycaster::Awake() { canvas_ = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>()); }

engine::Camera* CustomGraphicRaycaster::eventCamera() const {
    // Kept while it lives; without one (or once it is gone) the base is asked again.
    if (engine::Camera* cached = TargetCamera.get()) return cached;
    TargetCamera = engine::Ref<engine::Camera>(engine::GraphicRaycaster::eventCamera());
    return TargetCamera.get();
}

void CustomGraphicRaycaster::Raycast(const engine::PointerEventData& eventData, std::vector<RaycastResult>& results) {
    // 1. A canvas with graphics.
    engine::Canvas* canvas = canvas_.get();
    if (!canvas) canvas_ = engine::Ref<engine::Canvas>(canvas = GetComponent<engine::Canvas>());
    if (!canvas || !canvas->isActiveAndEnabled() || canvas->graphics().empty()) return;

    // 2. The display.
    engine::Camera* camera = eventCamera();
    const bool overlay = canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    const int32_t displayIndex = overlay || !camera ? canvas->targetDisplay() : camera->targetDisplay;

    // 3. The event position.
    engine::Vector3 eventPosition = engine::Display::RelativeMouseAt({eventData.position.x, eventData.position.y, 0});
    if (eventPosition == engine::Vector3{0, 0, 0}) {
        eventPosition = {eventData.position.x, eventData.position.y, 0};
    } else if (static_cast<int32_t>(eventPosition.z) != displayIndex) {
        return;
    }
    const engine::Vector2 point{eventPosition.x, eventPosition.y};

    // 4. The viewport position.
    engine::Vector2 viewport;
    if (!camera) {
        float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        if (displayIndex > 0 && displayIndex < engine::Display::count()) {
            w = static_cast<float>(engine::Display::main().systemWidth());
            h = static_cast<float>(engine::Display::main().systemHeight());
        }
        if (!(w > 0 && h > 0)) return;
        viewport = {point.x / w, point.y / h};
    } else {
        const engine::Vector3 v = camera->ScreenToViewportPoint(eventPosition);
        viewport = {v.x, v.y};
    }
    if (!(viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1)) return;

    // 5. The ray.
    engine::Ray ray;
    if (camera) ray = camera->ScreenPointToRay(eventPosition);

    // 6. The candidate search.
    m_RaycastResults.clear();
    engine::Graphic* best = nullptr;
    int32_t bestDepth = -1;
    for (const engine::Ref<engine::Graphic>& ref : canvas->graphics()) {
        engine::Graphic* g = ref.get();
        if (!g || !g->raycastTarget() || g->depth() == -1 || g->culled()) continue;
        if (!engine::RectTransformUtility::RectangleContainsScreenPoint(g->transform(), g->GetPixelAdjustedRect(), point,
                                                                        camera))
            continue;
        if (camera && camera->WorldToScreenPoint(g->transform()->position()).z > camera->farClipPlane) continue;
        if (g->Raycast(point) && g->depth() > bestDepth) {
            best = g;
            bestDepth = g->depth();
        }
    }
    if (!best) return;
    m_RaycastResults.push_back(best);

    // 7. Facing and distance.
    for (engine::Graphic* g : m_RaycastResults) {
        const engine::Transform* t = g->transform();
        const engine::Vector3 forward = t->forward();
        if (ignoreReversedGraphics) {
            const engine::Vector3 view = camera ? camera->forward() : engine::Vector3::forward();
            if (!(engine::Vector3::Dot(forward, view) > 0)) continue;
        }
        float distance = 0;
        if (camera && !overlay) {
            // Along the graphic's plane the ray never meets it: no distance, no hit.
            const float along = engine::Vector3::Dot(forward, ray.direction);
            if (along == 0) continue;
            distance = engine::Vector3::Dot(forward, t->position() - camera->transform()->position()) / along;
            if (!(distance >= 0 && distance < std::numeric_limits<float>::max())) continue;
        }

        // 8. One result.
        RaycastResult r;
        r.gameObject = engine::Ref<engine::GameObject>(g->gameObject());
        r.module = this;
        r.distance = distance;
        r.index = static_cast<int32_t>(results.size());
        r.depth = g->depth();
        r.sortingLayer = canvas->sortingLayerID();
        r.sortingOrder = canvas->sortingOrder();
        r.screenPosition = point;
        r.worldPosition = {0, 0, 0};
        r.worldNormal = {0, 0, 0};
        r.displayIndex = 0;
        results.push_back(r);
    }
}

}  // namespace VelaUI
