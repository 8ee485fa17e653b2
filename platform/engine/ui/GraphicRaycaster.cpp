/*
 * Collects the graphics of one canvas that lie under the pointer and ranks them. Enabled
 * raycasters stand in a shared list, in the order they were enabled, from which EnabledRaycasters
 * hands out plain pointers. Raycast appends its hits to the caller's vector, so several raycasters
 * can fill one vector before SortResults orders it as a whole.
 */
#include "platform/engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
std::vector<Ref<GraphicRaycaster>>& Enabled() {
    static std::vector<Ref<GraphicRaycaster>> enabled;
    return enabled;
}

// With alongView the point is projected onto the graphic's plane; for overlays it is taken as a
// world position at z = 0 and moved into local space.
bool Hits(const Graphic* graphic, Vector2 screenPoint, bool alongView) {
    const Rect r = graphic->GetPixelAdjustedRect();
    if (alongView) {
        Vector2 local;
        return RectTransformUtility::ScreenPointToLocalPointInRectangle(graphic->transform(), screenPoint, local) &&
               r.Contains(local);
    }
    const Vector3 local = graphic->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return r.Contains({local.x, local.y});
}
}  // namespace

void GraphicRaycaster::OnEnable() { Enabled().emplace_back(this); }

void GraphicRaycaster::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; });
}

std::vector<GraphicRaycaster*> GraphicRaycaster::EnabledRaycasters() {
    // Dead references go first, because the loop below dereferences each entry unchecked.
    std::erase_if(Enabled(), [](const Ref<GraphicRaycaster>& r) { return !r.IsLive(); });
    std::vector<GraphicRaycaster*> out;
    for (const Ref<GraphicRaycaster>& r : Enabled())
        if (r->isActiveAndEnabled()) out.push_back(r.get());
    return out;
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    if (!c || c->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const bool alongView = c->renderMode() != RenderMode::ScreenSpaceOverlay;
    // Hits from here on are this raycaster's own; earlier ones are neither reordered nor
    // renumbered.
    const size_t first = results.size();
    for (const Ref<Graphic>& ref : c->graphics()) {
        Graphic* g = ref.get();
        // A depth of -1 is what Graphic::OnDisable leaves behind. The cheap flags come before the
        // rectangle test, and the climb through the parents comes last.
        if (!g || !g->raycastTarget() || g->depth() == -1 || g->culled() || !Hits(g, eventData.position, alongView) ||
            !g->Raycast(eventData.position))
            continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(g->gameObject());
        r.module = this;
        r.depth = g->depth();
        r.sortingLayer = c->sortingLayerID();
        r.sortingOrder = c->renderOrder();
        r.screenPosition = eventData.position;
        results.push_back(r);
    }
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    // The index is the position in the shared vector: after 3 earlier hits, this raycaster's
    // deepest gets 3. SortResults uses it as the last tie-break.
    for (size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int32_t>(i);
}

void GraphicRaycaster::SortResults(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Sorting order outranks depth: order 2 with depth 0 comes before order 1 with depth 9.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

}  // namespace engine
