// The candidate search keeps one best graphic and its depth (start -1); a graphic replaces it
// only with a strictly greater depth. Raycast filters (ICanvasRaycastFilter) and canvas groups
// that block no raycasts, on the graphic's object or its parents, can refuse the hit
// (Graphic::Raycast).
#include "ui/CustomGraphicRaycaster.h"

#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ICanvasRaycastFilter.h"
#include "platform/engine/ui/RectTransform.h"

namespace VelaUI {
namespace {

// The pointer is brought into the graphic's own space, so a plain rectangle test also holds for a
// rotated or scaled graphic. Without a RectTransform the graphic's own rect is used.
bool Contains(const engine::Graphic* g, engine::Vector2 p) {
    const engine::Vector3 local = g->transform()->InverseTransformPoint({p.x, p.y, 0});
    const engine::RectTransform* rect = g->GetComponent<engine::RectTransform>();
    const engine::Rect r = rect ? rect->rect() : g->rect();
    return r.Contains({local.x, local.y});
}

}  // namespace

CustomGraphicRaycaster* CustomGraphicRaycaster::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* found = obj->GetComponent<CustomGraphicRaycaster>()) return found;
    return obj->AddComponent<CustomGraphicRaycaster>();
}

// Looked up once and held through a Ref. Raycast then reports nothing when the object has no
// canvas.
void CustomGraphicRaycaster::Awake() { canvas_ = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>()); }

void CustomGraphicRaycaster::Raycast(const engine::PointerEventData& eventData, std::vector<RaycastResult>& results) {
    engine::Canvas* canvas = canvas_.get();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    const engine::Vector2 pos = eventData.position;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    // Position as a fraction of the screen, both edges included: at width 1920, x 960 gives 0.5
    // and goes on, while x 2000 gives about 1.04 and ends the query. The size check above keeps
    // the division valid.
    const float vx = pos.x / w, vy = pos.y / h;
    if (vx < 0 || vx > 1 || vy < 0 || vy > 1) return;

    m_RaycastResults = canvas->gameObject()->GetComponentsInChildren<engine::Graphic>();
    engine::Graphic* best = nullptr;
    int32_t bestDepth = -1;
    for (size_t i = 0; i < m_RaycastResults.size(); ++i) {
        engine::Graphic* g = m_RaycastResults[i];
        // The position in the collected list serves as the depth, so of two hits at 2 and 5 the
        // one at 5 is reported.
        const auto depth = static_cast<int32_t>(i);
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || !Contains(g, pos)) continue;
        if (!g->Raycast(pos)) continue;
        if (depth > bestDepth) {
            best = g;
            bestDepth = depth;
        }
    }
    // The list holds raw pointers, so it is emptied before returning and none is kept between
    // queries.
    m_RaycastResults.clear();
    if (!best) return;
    RaycastResult r;
    r.gameObject = engine::Ref<engine::GameObject>(best->gameObject());
    r.module = this;
    // Other hits may already be in the list: with three there, this one gets index 3.
    r.index = static_cast<int32_t>(results.size());
    r.depth = bestDepth;
    r.sortingOrder = canvas->sortingOrder();
    r.screenPosition = pos;
    results.push_back(r);
}

}  // namespace VelaUI
