/*
 * Registers the long-press listener that handles drags with Lua, through the shared binding.
 */
#include "ui/LongPressEventListener.h"

#include "ui/LongPressBinding.h"

namespace VelaUI {

void LongPressEventListener::Bind(lua_State* L) {
    listener_binding::BindLongPress<LongPressEventListener>(L, "VelaUI.LongPressEventListener");
}

}  // namespace VelaUI
