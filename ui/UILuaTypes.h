#pragma once
// Registers the UI framework's Lua-facing classes (the pointer listeners, the image controls,
// the rich text, the canvas order and scaler, the raycast handles) in a state. The application
// shell adds it to the Lua host's binders. Main thread.
struct lua_State;

namespace VelaUI {

void BindUILuaTypes(lua_State* L);

}  // namespace VelaUI
