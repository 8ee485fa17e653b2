#include "ui/DragEventListener.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaUI {

DragEventListener* DragEventListener::Get(engine::GameObject* go, int64_t intValue, float floatValue,
                                          std::string stringValue) {
    if (!go) return nullptr;
    DragEventListener* listener = go->GetComponent<DragEventListener>();
    if (!listener) {
        listener = go->AddComponent<DragEventListener>();
    } else if (listener->disposed_) {
        listener->SetEnabled(true);
    }
    listener->disposed_ = false;
    listener->intValue = intValue;
    listener->floatValue = floatValue;
    listener->stringValue = std::move(stringValue);
    return listener;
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
