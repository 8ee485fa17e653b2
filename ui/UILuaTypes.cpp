#include "ui/UILuaTypes.h"

#include "ui/DragEventListener.h"
#include "ui/EventListener.h"
#include "ui/ImageControlsBinding.h"
#include "ui/LongJustPressEventListener.h"
#include "ui/LongPressEventListener.h"

namespace VelaUI {

void BindUILuaTypes(lua_State* L) {
    EventListener::Bind(L);
    DragEventListener::Bind(L);
    LongPressEventListener::Bind(L);
    LongJustPressEventListener::Bind(L);
    BindImageControls(L);
}

}  // namespace VelaUI
