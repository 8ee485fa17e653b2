#pragma once
// The Lua surface of the grids (VelaHorizontalGrid, VelaVerticalGrid, VelaGridLayoutGroup) and
// the page scroll control (PageScrollControl), listed in one place. Lua callbacks handed to
// the pager are held as references until its Dispose. Main thread.
struct lua_State;

namespace VelaUI {

void BindGrids(lua_State* L);

}  // namespace VelaUI
