/*
 * Builds the Lua class of a long-press listener in one template, so that both listener types offer
 * the same members and differ only in type and registered name.
 */
#pragma once
// The Lua surface the two long-press listeners share; included by their sources only.
#include "ui/ListenerBinding.h"
#include "ui/LongPressBase.h"

namespace VelaUI::listener_binding {

// T must derive from LongPressBase: the callback fields are given as pointers to base members, and
// the lambdas call base methods on T.
template <class T>
void BindLongPress(lua_State* L, const char* name) {
    using Void = LuaVoidCallback<LongPressBase>;
    BindPointerEventData(L);
    LuaBind::ClassBuilder<T> b(L, name);
    CommonMembers(b);
    EventDataField(b);
    // In milliseconds, unlike durationThreshold, which is in seconds; 0 lets every click through.
    b.Method("setCooldown", [](T& self, float ms) { self.setCooldown(ms); });
    b.Method("setPressMoveDistance", [](T& self, float d) { self.setPressMoveDistance(d); });
    b.Method("enableClickAni", [](T& self, bool on) { self.enableClickAni(on); });
    // Update reads the value at each check, so a change during a press counts for that press.
    b.Property("durationThreshold", [](const T& self) { return self.durationThreshold; },
               [](T& self, float v) { self.durationThreshold = v; });
    // onClick has its own adapter because it receives the listener, while the other callbacks
    // receive the pointer event.
    CallbackField<Void>(b, "onClick", &LongPressBase::onClick);
    CallbackField<LuaEventCallback>(b, "onDrag", &LongPressBase::onDrag);
    CallbackField<LuaEventCallback>(b, "onDown", &LongPressBase::onDown);
    CallbackField<LuaEventCallback>(b, "onEnter", &LongPressBase::onEnter);
    CallbackField<LuaEventCallback>(b, "onExit", &LongPressBase::onExit);
    CallbackField<LuaEventCallback>(b, "onUp", &LongPressBase::onUp);
    CallbackField<LuaEventCallback>(b, "onLongPress", &LongPressBase::onLongPress);
    CallbackField<LuaEventCallback>(b, "onLongPressEnd", &LongPressBase::onLongPressEnd);
    CallbackField<LuaEventCallback>(b, "onLongPressMove", &LongPressBase::onLongPressMove);
}

}  // namespace VelaUI::listener_binding
