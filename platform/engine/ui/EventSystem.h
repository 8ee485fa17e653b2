#pragma once
// The UI event system, as far as pointer hit tests and selection go: UI objects register the
// screen rectangle where they catch the pointer, and the event system answers whether the
// mouse or a finger is over one of them. The current event system is the most recently
// enabled one. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

class EventSystem : public Component {
public:
    static EventSystem* current();

    // Pixels a pointer must move before a press becomes a drag.
    int32_t pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Moves the selection: the components of the object that had it are told OnDeselect, then
    // those of the new one OnSelect (active and enabled ones). Selecting the selected object
    // again tells nobody; a change asked for inside those calls is refused (logged).
    void SetSelectedGameObject(GameObject* object);

    // The object catches the pointer inside rect (screen pixels, origin bottom left) while it is
    // active. Registering again replaces its rectangle.
    void RegisterRaycastTarget(GameObject* object, Rect rect);
    void UnregisterRaycastTarget(GameObject* object);

    // The mouse pointer is over a raycast target.
    bool IsPointerOverGameObject() const;
    // The touch with this finger id is over a raycast target (false without such a touch).
    bool IsPointerOverGameObject(int32_t fingerId) const;

    // The topmost raycast-target graphic under `screenPoint` (pixels, origin bottom left) over
    // the enabled root canvases: the canvas drawn last wins (screen-space overlays above the
    // camera and world-space ones, then render order, then the order canvases were enabled),
    // and inside it the graphic latest in hierarchy order. A graphic is hit inside its rect
    // transform's rect (or its own rect without one). Overlay graphics take the point into
    // their space as it is; the engine has no cameras yet, so camera and world-space canvases
    // are seen along +z with screen pixels as world x and y (RectTransformUtility), which hits
    // a tilted or turned rect where it appears. A root canvas with a GraphicRaycaster is routed
    // by it instead: all raycasters' hits are sorted (sorting order, depth, distance) and the
    // first competes with the best graphic above by tier and order. Null when nothing is hit.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;

    // Injected pointer input, routed to the topmost target and bubbled up to the first object
    // with a handler. A press that moves beyond pixelDragThreshold becomes a drag (begin drag,
    // drag per move, end drag and drop on release); a release over the pressed object without
    // a drag is a click. Enter and exit follow moves.
    void InjectPointerDown(Vector2 position, PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    void InjectPointerMove(Vector2 position);
    void InjectPointerUp(Vector2 position);
    void InjectScroll(Vector2 position, Vector2 scrollDelta);
    const PointerEventData& pointer() const { return pointer_; }
    // The state description: one line per property, each starting with its bold-tagged name
    // ("<b>Selected:</b>", then for the mouse pointer "<b>pointerEnter</b>: ",
    // "<b>pointerPress</b>: ", "<b>lastPointerPress</b>: ", "<b>pointerDrag</b>: "), object
    // names or "None", lines ended by "\n".
    std::string ToString() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Over(Vector2 screenPoint) const;
    struct Target {
        Ref<GameObject> object;
        Rect rect;
    };
    std::vector<Target> targets_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastPress_;  // the last object that took a press
    PointerEventData pointer_;
    bool pressed_ = false;
    bool selecting_ = false;
    mutable std::vector<RaycastResult> raycastHits_;
    void UpdateEnter(GameObject* hit);
};

}  // namespace engine
