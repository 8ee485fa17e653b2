/*
 * Hands out, resets and exposes to Lua a component that forwards drag events. Get relies on the
 * shared GetListener template, and Bind on the listener_binding helpers, which store Lua functions
 * in the same callback fields that the event handlers raise. Dispose empties those fields.
 */
#include "ui/DragEventListener.h"

#include "ui/ListenerGet.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaUI {

DragEventListener* DragEventListener::Get(engine::GameObject* go, int64_t intValue, float floatValue,
                                          std::string stringValue) {
    return GetListener<DragEventListener>(go, intValue, floatValue, std::move(stringValue));
}

void DragEventListener::Dispose() {
    disposed_ = true;
    stringValue.clear();
    intValue = 0;
    floatValue = 0;
    onDrag = nullptr;
    onBeginDrag = nullptr;
    onEndDrag = nullptr;
    onDrop = nullptr;
    // Handlers of other components go too, so they must be added again if the listener is reused.
    dragHandlers_.Clear();
}

}  // namespace VelaUI

#include "ui/ListenerBinding.h"

namespace VelaUI {

void DragEventListener::Bind(lua_State* L) {
    using namespace listener_binding;
    BindPointerEventData(L);
    LuaBind::ClassBuilder<DragEventListener> b(L, "VelaUI.DragEventListener");
    CommonMembers(b);
    CallbackField<LuaEventCallback>(b, "onDrag", &DragEventListener::onDrag);
    CallbackField<LuaEventCallback>(b, "onBeginDrag", &DragEventListener::onBeginDrag);
    CallbackField<LuaEventCallback>(b, "onEndDrag", &DragEventListener::onEndDrag);
    CallbackField<LuaEventCallback>(b, "onDrop", &DragEventListener::onDrop);
}

}  // namespace VelaUI
