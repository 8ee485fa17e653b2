#pragma once
// The Lua facade "CameraEffects": the player camera's shakes, fades, gray picture and scan
// wave, and the projected role shadow with its frame-rate check. Main thread.
struct lua_State;

namespace CameraEffectsBinding {
void Bind(lua_State* L);
}
