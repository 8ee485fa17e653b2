#pragma once
// The Lua surface of the basic controls (VelaButton, VelaToggle, VelaInputText, VelaText,
// VelaLayoutElement, VelaScrollbar, VelaScrollRect, VelaSlider, VelaLocalize) and of the
// colour value they take, each listed in one place. Main thread.
struct lua_State;

namespace VelaUI {

void BindBasicControls(lua_State* L);

}  // namespace VelaUI
