#pragma once
// What the four pointer listeners share in their Lua surface: callbacks that Lua assigns as
// functions (read back as the same function, nil when unset or set from C++), the pointer
// event record as a read-only value, equality by object, and the Get/user-value members.
// Included only by the listeners' sources. Main thread.
#include <optional>
#include <string>
#include <type_traits>

#include "platform/engine/ui/PointerEventData.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"

namespace VelaUI::listener_binding {

// A Lua function behind a VoidDelegate: called with the listener.
template <class Self>
struct LuaVoidCallback {
    LuaBind::FunctionRef fn;
    void operator()(Self* listener) const { fn.Call(engine::Ref<Self>(listener)); }
};

// A Lua function behind an EventDelegate: called with a copy of the event.
struct LuaEventCallback {
    LuaBind::FunctionRef fn;
    void operator()(const engine::PointerEventData& e) const { fn.Call(e); }
};

// Registers "PointerEventData" (read-only: button as its number, position and press position
// as x and y values, dragging). Registering again is harmless.
void BindPointerEventData(lua_State* L);

// A callback field of T (declared in T or its base C) as a Lua property: a function sets it,
// nil clears it.
template <class Wrapper, class T, class C, class Fn>
void CallbackField(LuaBind::ClassBuilder<T>& b, const char* name, Fn C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    b.Property(
        name,
        [member](const T& self) -> std::optional<LuaBind::FunctionRef> {
            const Wrapper* w = (self.*member).template target<Wrapper>();
            if (!w || !w->fn.IsAlive()) return std::nullopt;
            return w->fn;
        },
        [member](T& self, std::optional<LuaBind::FunctionRef> fn) {
            if (fn && fn->IsAlive()) self.*member = Wrapper{*fn};
            else self.*member = nullptr;
        });
}

// Get(go, intValue, floatValue, stringValue), the three user values, Dispose and equality.
template <class T>
void CommonMembers(LuaBind::ClassBuilder<T>& b) {
    b.Static("Get", [](engine::GameObject* go, std::optional<int64_t> i, std::optional<float> f,
                       std::optional<std::string> s) -> engine::Ref<T> {
        return engine::Ref<T>(T::Get(go, i.value_or(0), f.value_or(0), s.value_or(std::string())));
    });
    b.Method("Dispose", [](T& self) { self.Dispose(); });
    b.Property("intValue", [](const T& self) { return self.intValue; }, [](T& self, int64_t v) { self.intValue = v; });
    b.Property("floatValue", [](const T& self) { return self.floatValue; }, [](T& self, float v) { self.floatValue = v; });
    b.Property("stringValue", [](const T& self) { return self.stringValue; },
               [](T& self, std::optional<std::string> v) { self.stringValue = v.value_or(std::string()); });
    b.Metamethod("__eq", [](const T& a, const T& c) { return &a == &c; });
}

// eventData: the last click event, nil before one; assignable (nil clears).
template <class T>
void EventDataField(LuaBind::ClassBuilder<T>& b) {
    b.Property("eventData", [](const T& self) { return self.eventData; },
               [](T& self, std::optional<engine::PointerEventData> e) { self.eventData = std::move(e); });
}

}  // namespace VelaUI::listener_binding
