#pragma once
// The pointer hit test of one canvas, as a component on the canvas's object. The event system
// asks every enabled raycaster for hits, sorts them (sorting order, then depth, then distance)
// and routes the pointer to the first; a canvas without one is routed by the event system's
// own graphic test, which this default raycaster repeats. A subclass may take its place
// (Raycast is virtual). Main thread.
//
// The default test: every graphic registered with the canvas that is a raycast target, has a
// depth, is not culled, holds the point in its rectangle and whose raycast filters accept it
// is a hit; hits are listed deepest (drawn last) first.
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;

class GraphicRaycaster : public Component {
public:
    // Skip graphics that face away from the camera (or, without one, from +z).
    bool ignoreReversedGraphics = true;

    // The camera of the canvas when it is not a screen overlay; null otherwise.
    virtual Camera* eventCamera() const;
    // Appends this raycaster's hits for the pointer's position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    // The enabled raycasters, in the order they were enabled.
    static std::vector<GraphicRaycaster*> EnabledRaycasters();
    // Orders hits best first: higher sorting order, then greater depth, then nearer, then
    // earlier index. Stable for equal hits.
    static void SortResults(std::vector<RaycastResult>& results);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The canvas on this object; null when there is none.
    Canvas* canvas() const;
};

}  // namespace engine
