/*
 * Gives Lua a flat, read-only view of a pointer event: the getters split both positions into plain
 * numbers and turn the button enum into an integer, and no property has a setter.
 */
#include "ui/ListenerBinding.h"

namespace VelaUI::listener_binding {

void BindPointerEventData(lua_State* L) {
    using E = engine::PointerEventData;
    LuaBind::ClassBuilder<E>(L, "PointerEventData")
        .Property("button", [](const E& e) { return static_cast<int32_t>(e.button); })
        .Property("x", [](const E& e) { return e.position.x; })
        .Property("y", [](const E& e) { return e.position.y; })
        .Property("pressX", [](const E& e) { return e.pressPosition.x; })
        .Property("pressY", [](const E& e) { return e.pressPosition.y; })
        .Property("dragging", [](const E& e) { return e.dragging; });
}

}  // namespace VelaUI::listener_binding
