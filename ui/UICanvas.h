#pragma once
// Fixes the drawing order of a UI tree for the scripts: Get(go, depth) gives the object's own
// canvas the order depth and the canvases below it depth+1, depth+2, ... in their present
// order. Main thread.
#include <cstdint>

#include "platform/engine/scene/Component.h"

struct lua_State;

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace VelaUI {

class UICanvas : public engine::Component {
public:
    // Null for a null object. Otherwise gets or adds the component, then: every canvas on go
    // and below it (inactive ones too), sorted by sorting order and then instance id, gets
    // override sorting and the orders depth+1, depth+2, ...; go's own canvas (added when
    // missing) gets override sorting and the order depth, and go a graphic raycaster (added
    // when missing).
    static UICanvas* Get(engine::GameObject* go, int32_t depth);
    // -1 for a null object; the sorting order of its canvas; its instance id without one.
    static int64_t GetSortingOrder(engine::GameObject* obj);

    engine::Canvas* canvas() const { return canvas_.get(); }

    // Registers "VelaUI.UICanvas" (Get, GetSortingOrder).
    static void Bind(lua_State* L);

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
};

}  // namespace VelaUI
