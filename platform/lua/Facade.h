#pragma once
// Registers a static facade: a global table of functions, constants and read-only properties.
//
//   LuaBind::Facade(L, "LuaExtend")
//       .Function("Log", &LuaExtend::Log)
//       .Function("Remove", removeTimer, removeListeners)   // overloads, picked by arguments
//       .Property("IsDevelop", [] { return AppConfig::Instance().isdevelop; })
//       .Constant("Version", 3);
//
// A dotted name ("VelaUI.VelaButton") makes the nested tables. Properties are computed on
// every read; assigning to one raises a Lua error. See Binding.h for argument rules.
#include <string>
#include <string_view>

#include <lua.hpp>

#include "platform/lua/Binding.h"

namespace LuaBind {

namespace detail {
// Pushes the global table at a dotted path, creating missing tables on the way.
void PushPathTable(lua_State* L, std::string_view path);
}  // namespace detail

class Facade {
public:
    Facade(lua_State* L, std::string_view name);
    ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    template <class... F>
    Facade& Function(std::string_view name, F... overloads) {
        detail::PushOverloads(L_, detail::MakeOverloads(name_ + "." + std::string(name), overloads...));
        SetField(name);
        return *this;
    }
    Facade& Raw(std::string_view name, lua_CFunction fn);

    template <class G>
    Facade& Property(std::string_view name, G getter) {
        detail::PushOverloads(L_, detail::MakeOverloads(name_ + "." + std::string(name), getter));
        SetGetter(name);
        return *this;
    }

    template <class V>
    Facade& Constant(std::string_view name, const V& value) {
        Push(L_, value);
        SetField(name);
        return *this;
    }

private:
    void SetField(std::string_view name) { SetIn(table_, name); }    // table[name] = top, popped
    void SetGetter(std::string_view name) { SetIn(getters_, name); }  // getters[name] = top, popped
    void SetIn(int tableRef, std::string_view name);
    lua_State* L_;
    std::string name_;
    int table_ = LUA_NOREF;
    int getters_ = LUA_NOREF;
};

}  // namespace LuaBind
