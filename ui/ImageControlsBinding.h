#pragma once
// The Lua surface of the image controls (VelaImage, VelaLoadImage, VelaCircleImage,
// VelaFrame), each listed in one place. Main thread.
struct lua_State;

namespace VelaUI {

void BindImageControls(lua_State* L);

}  // namespace VelaUI
