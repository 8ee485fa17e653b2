/*
 * Finds the topmost UI object under a screen point and turns injected pointer input into handler
 * calls on it or its nearest ancestor that can take them. A press records the press and drag
 * targets in pointer_, moves use them to start and continue a drag, and the release decides
 * between click and drop before clearing them. Down, move and up events also update which object
 * the pointer is over. Selection is kept separately from the pointer, and the rects given to
 * RegisterRaycastTarget serve the pointer-over queries, not event routing.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Kept in the order of enabling; the last live entry is the current system.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}
}  // namespace

// Dead entries are popped from the back until a live one is found, so when the newest system goes,
// the one enabled before it becomes current again.
EventSystem* EventSystem::current() {
    auto& all = Enabled();
    while (!all.empty() && !all.back().IsLive()) all.pop_back();
    return all.empty() ? nullptr : all.back().get();
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; }),
              all.end());
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Handlers run while the selection is changing, and one that selects again would nest the
    // change. Such a call is logged and dropped, leaving the outer change in force.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (object ? object->name() : std::string("None")) + " while already selecting an object.");
        return;
    }
    GameObject* was = selected_.get();
    if (was == object) return;
    selecting_ = true;
    // Stored before the callbacks, so a deselect handler that asks for the selection already sees
    // the new object.
    selected_ = Ref<GameObject>(object);
    // Held as Refs because a handler may destroy either object; the new one is looked up again
    // after the deselect calls.
    Ref<GameObject> old(was), now(object);
    if (GameObject* g = old.get())
        for (Component* c : g->GetComponents<Component>())
            if (auto* h = dynamic_cast<IDeselectHandler*>(c); h && c->isActiveAndEnabled()) h->OnDeselect();
    if (GameObject* g = now.get())
        for (Component* c : g->GetComponents<Component>())
            if (auto* h = dynamic_cast<ISelectHandler*>(c); h && c->isActiveAndEnabled()) h->OnSelect();
    selecting_ = false;
}

void EventSystem::RegisterRaycastTarget(GameObject* object, Rect rect) {
    if (!object) return;
    // An object has one entry, so registering it again replaces its rect.
    for (Target& t : targets_)
        if (t.object.get() == object) {
            t.rect = rect;
            return;
        }
    targets_.push_back({Ref<GameObject>(object), rect});
}

void EventSystem::UnregisterRaycastTarget(GameObject* object) {
    // Entries whose object no longer exists are removed as well.
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [object](const Target& t) { return !t.object || t.object.get() == object; }),
                   targets_.end());
}

// Tests only registered rects. Inactive objects keep their entry but do not count as hit.
bool EventSystem::Over(Vector2 p) const {
    for (const Target& t : targets_) {
        GameObject* g = t.object.get();
        if (g && !g->IsDestroyed() && g->activeInHierarchy() && t.rect.Contains(p)) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject() const {
    Vector3 m = Input::mousePosition();
    return Over({m.x, m.y});
}

bool EventSystem::IsPointerOverGameObject(int32_t fingerId) const {
    // A finger id is not an index into the touches, so the list is searched; a finger that is not
    // touching gives false.
    for (int32_t i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == fingerId) return Over(t.position);
    }
    return false;
}

}  // namespace engine

namespace engine {
namespace {
// The first object from `object` upward with a component implementing H.
template <typename H>
GameObject* HandlerObject(GameObject* object, H** handler) {
    // An object whose matching components are all disabled does not stop the climb, so an ancestor
    // can still take the event.
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject()->GetComponents<Component>()) {
            if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) {
                if (handler) *handler = h;
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

// Every active and enabled handler on the first object (from `object` upward) that has one, in
// component order, as the engine's event execution does: a button and a pointer listener on
// one object both hear its click. A handler that a previous one destroyed or disabled is
// skipped.
template <typename H, typename F>
GameObject* Execute(GameObject* object, F&& call) {
    // The object is returned so that callers can remember who took the event, as InjectPointerDown
    // does for the later release. Null means that no handler was found.
    GameObject* found = HandlerObject<H>(object, nullptr);
    if (!found) return nullptr;
    std::vector<Ref<Component>> handlers;
    // Disabled handlers are collected too, because the enabled test is made just before each call;
    // one that an earlier handler enables is still heard.
    for (Component* c : found->GetComponents<Component>())
        if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
    }
    return found;
}

// alongView: cast the view ray onto the graphic's plane (world-space and camera canvases, whose
// rects may be tilted); else the screen point is taken into the graphic's space as it is.
bool Hits(const Graphic* graphic, Vector2 screenPoint, bool alongView) {
    const Rect r = graphic->GetPixelAdjustedRect();
    if (alongView) {
        Vector2 local;
        // A failed conversion means there is no local point to test, which counts as a miss.
        return RectTransformUtility::ScreenPointToLocalPointInRectangle(graphic->transform(), screenPoint, local) &&
               r.Contains(local);
    }
    const Vector3 local = graphic->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return r.Contains({local.x, local.y});
}

// Overlay canvases are drawn after everything the cameras draw, so they are above the others
// whatever their order.
int32_t Tier(const Canvas* root) { return root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; }
}  // namespace

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    std::vector<Canvas*> roots;
    // A canvas with a raycaster of its own is routed by it (below).
    for (Canvas* c : Canvas::EnabledCanvases())
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy() && !c->GetComponent<GraphicRaycaster>())
            roots.push_back(c);
    // Drawn last first: overlays, then higher order, then later enabled.
    std::reverse(roots.begin(), roots.end());
    // The list was reversed beforehand and the sort is stable, so canvases of equal tier and order
    // stay with the later enabled one first.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return std::pair(Tier(a), a->renderOrder()) > std::pair(Tier(b), b->renderOrder());
    });
    GameObject* best = nullptr;
    std::pair<int32_t, int32_t> bestKey{0, 0};
    for (Canvas* root : roots) {
        const bool alongView = root->renderMode() != RenderMode::ScreenSpaceOverlay;
        // Nested canvases that override sorting can draw above their root's later graphics.
        const std::vector<Graphic*> graphics = root->gameObject()->GetComponentsInChildren<Graphic>();
        // Walks the hierarchy backwards, since later graphics are drawn over earlier ones.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget() || !g->isActiveAndEnabled() || !Hits(g, screenPoint, alongView) ||
                !g->Raycast(screenPoint))
                continue;
            Canvas* own = nullptr;
            // Finds the nearest canvas at or above the graphic, which may be a nested one inside
            // this root.
            for (Transform* t = g->transform(); t && !own; t = t->parent()) own = t->GetComponent<Canvas>();
            // The tier comes from the root and the order from the nearest canvas. Pairs compare
            // tier first, so an overlay at (1, 0) beats a camera canvas at (0, 100), while (1, 5)
            // from an overriding nested canvas beats its root's (1, 0).
            const std::pair key{Tier(root), own ? own->renderOrder() : root->renderOrder()};
            // Strictly higher only: of equal orders the one met first (drawn later) is on top.
            if (!best || key > bestKey) {
                best = g->gameObject();
                bestKey = key;
            }
        }
    }
    // Raycaster components: every one is asked, the hits sorted as the engine sorts them, and
    // the first competes with the canvases routed above by draw tier and order (it wins ties).
    std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::EnabledRaycasters();
    if (raycasters.empty()) return best;
    // The buffer is a member reused between calls, so hits from the previous query must be
    // cleared.
    std::vector<RaycastResult>& hits = raycastHits_;
    hits.clear();
    // The raycasters get a copy, so testing a point does not move the real pointer.
    PointerEventData query = pointer_;
    query.position = screenPoint;
    for (GraphicRaycaster* r : raycasters) r->Raycast(query, hits);
    // Must precede the sorting, because the tier lookup dereferences the module.
    std::erase_if(hits, [](const RaycastResult& h) { return !h.gameObject || !h.module; });
    if (hits.empty()) return best;
    // Overlays are drawn above everything: they sort first whatever their order; then the
    // engine's order (sorting order, depth, distance, index).
    auto tier = [](const RaycastResult& h) {
        const Canvas* c = h.module->GetComponent<Canvas>();
        return c ? Tier(c->rootCanvas()) : 0;
    };
    GraphicRaycaster::SortResults(hits);
    // Being stable, this keeps the order made by SortResults within each tier.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) { return tier(a) > tier(b); });
    const std::pair key{tier(hits[0]), hits[0].sortingOrder};
    // Here an equal key is enough, unlike the strict comparison between canvases above.
    if (!best || key >= bestKey) return hits[0].gameObject.get();
    return best;
}

// Compares the objects hit, not the ones that handle the event: moving between two children of one
// handler sends that handler an exit and then an enter.
void EventSystem::UpdateEnter(GameObject* hit) {
    GameObject* was = pointer_.pointerEnter.get();
    if (was == hit) return;
    if (was) Execute<IPointerExitHandler>(was, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    // Changed between the two calls, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    pointer_.pointerEnter = Ref<GameObject>(hit);
    if (hit) Execute<IPointerEnterHandler>(hit, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::InjectPointerDown(Vector2 position, PointerEventData::InputButton button) {
    pointer_.button = button;
    // The delta needs the previous position, so it is computed before that is overwritten.
    pointer_.delta = {position.x - pointer_.position.x, position.y - pointer_.position.y};
    pointer_.position = position;
    pointer_.pressPosition = position;
    pointer_.dragging = false;
    GameObject* hit = RaycastTopmost(position);
    pointer_.pointerCurrentRaycast = Ref<GameObject>(hit);
    UpdateEnter(hit);
    GameObject* press = Execute<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // With no down handler, the nearest click handler becomes the press target. Pressing a label
    // inside a button therefore records the button, which the release compares against.
    if (!press) press = HandlerObject<IPointerClickHandler>(hit, nullptr);
    pointer_.pointerPress = Ref<GameObject>(press);
    // Unlike pointerPress, this is not cleared on release, so ToString can still name the last
    // object pressed.
    if (press) lastPress_ = Ref<GameObject>(press);
    // The drag target is fixed at the press and keeps receiving the drag after the pointer has
    // left it.
    pointer_.pointerDrag = Ref<GameObject>(HandlerObject<IDragHandler>(hit, nullptr));
    pressed_ = true;
}

void EventSystem::InjectPointerMove(Vector2 position) {
    pointer_.delta = {position.x - pointer_.position.x, position.y - pointer_.position.y};
    pointer_.position = position;
    GameObject* hit = RaycastTopmost(position);
    pointer_.pointerCurrentRaycast = Ref<GameObject>(hit);
    UpdateEnter(hit);
    GameObject* drag = pointer_.pointerDrag.get();
    // Without a press or a drag target, a move only updates hover.
    if (!pressed_ || !drag) return;
    if (!pointer_.dragging) {
        const float dx = position.x - pointer_.pressPosition.x, dy = position.y - pointer_.pressPosition.y;
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag starts.
        if (dx * dx + dy * dy < threshold * threshold) return;
        // Once set, the distance is not tested again, so coming back near the press point does not
        // end the drag.
        pointer_.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    }
    // The move that begins a drag also delivers its first OnDrag.
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::InjectPointerUp(Vector2 position) {
    // A release without a press is ignored, so a repeated one changes nothing.
    if (!pressed_) return;
    pointer_.delta = {position.x - pointer_.position.x, position.y - pointer_.position.y};
    pointer_.position = position;
    GameObject* hit = RaycastTopmost(position);
    pointer_.pointerCurrentRaycast = Ref<GameObject>(hit);
    GameObject* press = pointer_.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // A click needs the release to resolve to the same object as the press, and no drag in
    // between. Pressing one child of a button and releasing over another still clicks it.
    if (press && !pointer_.dragging && HandlerObject<IPointerClickHandler>(hit, nullptr) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging) {
        // The drop is sent before the end of the drag, while pointerDrag still names what is being
        // dropped.
        if (hit) Execute<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(pointer_); });
        // Looked up only now, because the drop handler may have destroyed the dragged object.
        if (GameObject* drag = pointer_.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    }
    // Cleared after the callbacks, so up, click, drop and end-drag handlers can still read the
    // press and drag state.
    pressed_ = false;
    pointer_.dragging = false;
    pointer_.pointerPress.Reset();
    pointer_.pointerDrag.Reset();
    // Hover is updated last, so enter and exit handlers run with the press already over.
    UpdateEnter(hit);
}

void EventSystem::InjectScroll(Vector2 position, Vector2 scrollDelta) {
    pointer_.position = position;
    pointer_.scrollDelta = scrollDelta;
    Execute<IScrollHandler>(RaycastTopmost(position), [&](IScrollHandler& h) { h.OnScroll(pointer_); });
    // Reset so that later pointer events do not carry an old scroll amount.
    pointer_.scrollDelta = {0, 0};
}

std::string EventSystem::ToString() const {
    // An empty reference, or one whose object is gone, prints as None.
    const auto name = [](const Ref<GameObject>& o) { return o ? o->name() : std::string("None"); };
    std::string out = "<b>Selected:</b>" + name(selected_) + "\n";
    out += "<b>Pointer:</b> 0\n";
    out += "<b>pointerEnter</b>: " + name(pointer_.pointerEnter) + "\n";
    out += "<b>pointerPress</b>: " + name(pointer_.pointerPress) + "\n";
    out += "<b>lastPointerPress</b>: " + name(lastPress_) + "\n";
    out += "<b>pointerDrag</b>: " + name(pointer_.pointerDrag) + "\n";
    return out;
}

}  // namespace engine
