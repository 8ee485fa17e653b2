#pragma once
// Registers an instance class: the metatable of T's userdata and a global class table for
// its static functions. All of a class's Lua surface is listed in one place:
//
//   LuaBind::ClassBuilder<Role>(L, "Role")
//       .Base<Entity>()                            // inherits Entity's members
//       .Method("MoveTo", &Role::MoveTo)           // member function, or callable(Role&, ...)
//       .Property("roleId", &Role::RoleId)         // read-only
//       .Property("speed", &Role::Speed, &Role::SetSpeed)
//       .Field("hp", &Role::hp)                    // data member, read and write
//       .Static("Find", [](int64_t id) { return engine::Ref<Role>(...); })
//       .Metamethod("__add", [](const Role& a, const Role& b) { ... });  // operators
//
// Static read-only properties go on the class table through Facade(L, "Role").Property(...).
// Metamethods belong to the one class (derived classes do not inherit them); the binding's
// own (__index, __newindex, __gc, __name) cannot be replaced.
// Engine objects (T derived from engine::Object) are held weakly: on a destroyed object a
// property reads nil, while a method call or a property write raises a Lua error
// "<Class> object was destroyed". Other classes are held by shared_ptr. Register a base before
// its derived classes. A name's dots make nested global tables ("LuaBind.ByteArray").
#include <cassert>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <lua.hpp>

#include "platform/lua/Binding.h"
#include "platform/lua/ClassInfo.h"
#include "platform/lua/Facade.h"

namespace LuaBind {

template <class T>
class ClassBuilder {
public:
    ClassBuilder(lua_State* L, std::string_view name) : L_(L), info_(ClassInfo::Of<T>()) {
        info_.name = std::string(name);
        info_.isEngineObject = std::is_base_of_v<engine::Object, T>;
        detail::EnsureMetatable(L, &info_);
        if constexpr (std::is_base_of_v<engine::Object, T>) detail::RegisterEngineType(L, std::type_index(typeid(T)), &info_);
    }

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        static_assert(std::is_base_of_v<engine::Object, B> == std::is_base_of_v<engine::Object, T>);
        info_.base = &ClassInfo::Of<B>();
        if constexpr (!std::is_base_of_v<engine::Object, T>) {
            info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        }
        detail::InheritMembers(L_, &info_, info_.base);
        return *this;
    }

    template <class... F>
    ClassBuilder& Method(std::string_view name, F... overloads) {
        detail::PushOverloads(L_, detail::MakeOverloads(Qualified(name), overloads...));
        SetMember("methods", name);
        return *this;
    }

    template <class G>
    ClassBuilder& Property(std::string_view name, G getter) {
        PushGetter(name, getter);
        SetMember("getters", name);
        return *this;
    }

    template <class G, class S>
    ClassBuilder& Property(std::string_view name, G getter, S setter) {
        Property(name, getter);
        detail::PushOverloads(L_, detail::MakeOverloads(Qualified(name), setter));
        SetMember("setters", name);
        return *this;
    }

    template <class V>
    ClassBuilder& Field(std::string_view name, V T::*member) {
        return Property(
            name, [member](const T& self) -> V { return self.*member; },
            [member](T& self, V value) { self.*member = std::move(value); });
    }

    template <class... F>
    ClassBuilder& Static(std::string_view name, F... overloads) {
        detail::PushPathTable(L_, info_.name);
        detail::PushOverloads(L_, detail::MakeOverloads(Qualified(name), overloads...));
        lua_setfield(L_, -2, std::string(name).c_str());
        lua_pop(L_, 1);
        return *this;
    }

    template <class... F>
    ClassBuilder& Metamethod(std::string_view name, F... overloads) {
        assert(name != "__index" && name != "__newindex" && name != "__gc" && name != "__name");
        lua_rawgetp(L_, LUA_REGISTRYINDEX, &info_);
        detail::PushOverloads(L_, detail::MakeOverloads(Qualified(name), overloads...));
        lua_setfield(L_, -2, std::string(name).c_str());
        lua_pop(L_, 1);
        return *this;
    }

private:
    std::string Qualified(std::string_view name) const { return info_.name + "." + std::string(name); }

    template <class G>
    void PushGetter(std::string_view name, G getter) {
        auto set = [&] {
            if constexpr (std::is_member_object_pointer_v<G>) {
                return detail::MakeOverloads(Qualified(name), [getter](const T& self) { return self.*getter; });
            } else {
                return detail::MakeOverloads(Qualified(name), getter);
            }
        }();
        set->nilWhenSelfDead = true;
        detail::PushOverloads(L_, std::move(set));
    }

    void SetMember(const char* which, std::string_view name) {
        detail::PushMemberTable(L_, &info_, which);
        lua_pushlstring(L_, name.data(), name.size());
        lua_pushvalue(L_, -3);
        lua_rawset(L_, -3);
        lua_pop(L_, 2);
    }

    lua_State* L_;
    ClassInfo& info_;
};

}  // namespace LuaBind
