#pragma once
// The UI event system, as far as pointer hit tests and selection go: UI objects register the
// screen rectangle where they catch the pointer, and the event system answers whether the
// mouse or a finger is over one of them. The current event system is the most recently
// enabled one. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class GameObject;

class EventSystem : public Component {
public:
    static EventSystem* current();

    // Pixels a pointer must move before a press becomes a drag.
    int32_t pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }

    // The object catches the pointer inside rect (screen pixels, origin bottom left) while it is
    // active. Registering again replaces its rectangle.
    void RegisterRaycastTarget(GameObject* object, Rect rect);
    void UnregisterRaycastTarget(GameObject* object);

    // The mouse pointer is over a raycast target.
    bool IsPointerOverGameObject() const;
    // The touch with this finger id is over a raycast target (false without such a touch).
    bool IsPointerOverGameObject(int32_t fingerId) const;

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
};

}  // namespace engine
