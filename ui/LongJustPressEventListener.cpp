/*
 * Registers the long-press listener without drag handling with Lua, through the shared long-press
 * binding.
 */
#include "ui/LongJustPressEventListener.h"

#include "ui/LongPressBinding.h"

namespace VelaUI {

void LongJustPressEventListener::Bind(lua_State* L) {
    listener_binding::BindLongPress<LongJustPressEventListener>(L, "VelaUI.LongJustPressEventListener");
}

}  // namespace VelaUI
