#pragma once
// Moving C++ values onto and off the Lua stack.
//
// Stack<T> knows, for one C++ type: Push(L, value); Is(L, idx), a strict type test (a number
// is not a string, nil is not false) that also picks overloads; Get(L, idx), valid after Is;
// Name(), the Lua type name used in error texts. The free functions Push, Read and Check
// are the usual entry points.
//
// Types: bool; every integer type (int64 exact; a float with an integral value is accepted;
// narrower types reject values out of their range); float, double; enums (as integers);
// std::string (bytes exact, embedded zeros kept); std::vector<uint8_t> (pushed as a Lua
// string, read from a string or a LuaBind.ByteArray); engine::Variant (nil, boolean,
// integer, float, string, bytes as LuaBind.ByteArray, engine object, array as a sequence
// table; a sequence table (keys exactly 1..n) reads as an array, any other table, a function
// or a thread as nil); FunctionRef;
// std::optional<T> (nil or absent is nullopt); std::vector<T> (array tables); engine::Ref<T>
// and T* of engine objects (weak: a destroyed object reads as null and pushes as nil);
// std::shared_ptr<T> of other bound classes; any other bound class by value (copied).
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <lua.hpp>

#include "platform/engine/Variant.h"
#include "platform/engine/scene/Object.h"
#include "platform/lua/ByteArray.h"
#include "platform/lua/ClassInfo.h"
#include "platform/lua/FunctionRef.h"
#include "platform/lua/LuaError.h"

namespace LuaBind {

// The remaining arguments of a call, each as a Variant (a bound function's last parameter).
struct VarArgs {
    std::vector<engine::Variant> values;
};

template <class T, class Enable = void>
struct Stack;

namespace detail {
std::string TypeNameAt(lua_State* L, int idx);
const char* ClassName(const ClassInfo* cls);
bool IsBytes(lua_State* L, int idx);
std::optional<std::vector<uint8_t>> BytesAt(lua_State* L, int idx);
void PushVariant(lua_State* L, const engine::Variant& value);
engine::Variant VariantAt(lua_State* L, int idx);
}  // namespace detail

template <>
struct Stack<bool> {
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TBOOLEAN; }
    static bool Get(lua_State* L, int idx) { return lua_toboolean(L, idx) != 0; }
    static const char* Name() { return "boolean"; }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
    static bool Is(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) return false;
        int ok = 0;
        lua_Integer n = lua_tointegerx(L, idx, &ok);
        if (!ok) return false;
        if constexpr (sizeof(T) < sizeof(lua_Integer)) {
            return n >= static_cast<lua_Integer>(std::numeric_limits<T>::min()) &&
                   n <= static_cast<lua_Integer>(std::numeric_limits<T>::max());
        } else if constexpr (std::is_unsigned_v<T>) {
            return n >= 0 || sizeof(T) == sizeof(lua_Integer);  // uint64: the integer's bit pattern
        }
        return true;
    }
    static T Get(lua_State* L, int idx) { return static_cast<T>(lua_tointeger(L, idx)); }
    static const char* Name() { return "integer"; }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static T Get(lua_State* L, int idx) { return static_cast<T>(lua_tonumber(L, idx)); }
    static const char* Name() { return "number"; }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Push(lua_State* L, T v) { Stack<U>::Push(L, static_cast<U>(v)); }
    static bool Is(lua_State* L, int idx) { return Stack<U>::Is(L, idx); }
    static T Get(lua_State* L, int idx) { return static_cast<T>(Stack<U>::Get(L, idx)); }
    static const char* Name() { return "integer"; }
};

template <>
struct Stack<std::string> {
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
    static std::string Get(lua_State* L, int idx) {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return std::string(s, n);
    }
    static const char* Name() { return "string"; }
};

template <>
struct Stack<std::string_view> {
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Stack<const char*> {
    static void Push(lua_State* L, const char* v) { v ? (void)lua_pushstring(L, v) : lua_pushnil(L); }
};

template <>
struct Stack<std::vector<uint8_t>> {
    static void Push(lua_State* L, const std::vector<uint8_t>& v) {
        lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
    }
    static bool Is(lua_State* L, int idx) { return detail::IsBytes(L, idx); }
    static std::vector<uint8_t> Get(lua_State* L, int idx) { return detail::BytesAt(L, idx).value_or(std::vector<uint8_t>{}); }
    static const char* Name() { return "bytes"; }
};

template <>
struct Stack<engine::Variant> {
    static void Push(lua_State* L, const engine::Variant& v) { detail::PushVariant(L, v); }
    static bool Is(lua_State*, int) { return true; }
    static engine::Variant Get(lua_State* L, int idx) { return detail::VariantAt(L, idx); }
    static const char* Name() { return "value"; }
};

template <>
struct Stack<FunctionRef> {
    static void Push(lua_State* L, const FunctionRef& f) {
        if (!f.PushOnto(L)) lua_pushnil(L);
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TFUNCTION; }
    static FunctionRef Get(lua_State* L, int idx) { return FunctionRef::FromStack(L, idx); }
    static const char* Name() { return "function"; }
};

template <class T>
struct Stack<std::optional<T>> {
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (v) Stack<T>::Push(L, *v);
        else lua_pushnil(L);
    }
    static bool Is(lua_State* L, int idx) { return lua_isnoneornil(L, idx) || Stack<T>::Is(L, idx); }
    static std::optional<T> Get(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) return std::nullopt;
        return Stack<T>::Get(L, idx);
    }
    static const char* Name() { return Stack<T>::Name(); }
};

// Array tables: elements 1..#t (raw), each of type T.
template <class T>
struct Stack<std::vector<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
    static void Push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        for (size_t i = 0; i < v.size(); ++i) {
            Stack<T>::Push(L, v[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TTABLE; }
    // Throws LuaError when an element is not a T.
    static std::vector<T> Get(lua_State* L, int idx) {
        idx = lua_absindex(L, idx);
        std::vector<T> out;
        lua_Unsigned n = lua_rawlen(L, idx);
        out.reserve(n);
        for (lua_Unsigned i = 1; i <= n; ++i) {
            lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
            if (!Stack<T>::Is(L, -1)) {
                std::string got = detail::TypeNameAt(L, -1);
                lua_pop(L, 1);
                throw LuaError("element " + std::to_string(i) + ": " + Stack<T>::Name() + " expected, got " + got);
            }
            out.push_back(Stack<T>::Get(L, -1));
            lua_pop(L, 1);
        }
        return out;
    }
    static const char* Name() { return "table"; }
};

// Pointers to bound classes. Engine objects are weak (destroyed reads null); other classes are
// borrowed from the box for the length of the call. Pushing a raw pointer is allowed for
// engine objects only (anything else would hand Lua a pointer it cannot keep alive).
template <class T>
struct Stack<T*, std::enable_if_t<std::is_class_v<T>>> {
    using U = std::remove_cv_t<T>;
    static void Push(lua_State* L, T* v) {
        static_assert(std::is_base_of_v<engine::Object, U>, "push a shared_ptr for classes that are not engine objects");
        detail::PushEngineObject(L, const_cast<U*>(v), &ClassInfo::Of<U>());
    }
    static bool Is(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) return true;
        Box* box = detail::ToBox(L, idx);
        if (!box) return false;
        if constexpr (std::is_base_of_v<engine::Object, U>) {
            if (!box->IsEngineObject()) return false;
            engine::Object* o = box->object.get();
            return !o || dynamic_cast<U*>(o) != nullptr;
        } else {
            return !box->IsEngineObject() && detail::CastShared(*box, &ClassInfo::Of<U>()) != nullptr;
        }
    }
    static T* Get(lua_State* L, int idx) {
        Box* box = detail::ToBox(L, idx);
        if (!box) return nullptr;
        if constexpr (std::is_base_of_v<engine::Object, U>) {
            return dynamic_cast<U*>(box->object.get());
        } else {
            return static_cast<U*>(detail::CastShared(*box, &ClassInfo::Of<U>()));
        }
    }
    static const char* Name() { return detail::ClassName(&ClassInfo::Of<U>()); }
};

template <class T>
struct Stack<engine::Ref<T>> {
    static void Push(lua_State* L, const engine::Ref<T>& v) { detail::PushEngineObject(L, v.get(), &ClassInfo::Of<T>()); }
    static bool Is(lua_State* L, int idx) { return Stack<T*>::Is(L, idx); }
    static engine::Ref<T> Get(lua_State* L, int idx) { return engine::Ref<T>(Stack<T*>::Get(L, idx)); }
    static const char* Name() { return Stack<T*>::Name(); }
};

template <class T>
struct Stack<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::shared_ptr<T>& v) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            detail::PushEngineObject(L, v.get(), &ClassInfo::Of<T>());
        } else {
            detail::PushShared(L, &ClassInfo::Of<T>(), std::const_pointer_cast<std::remove_cv_t<T>>(v),
                               const_cast<std::remove_cv_t<T>*>(v.get()));
        }
    }
    static bool Is(lua_State* L, int idx) {
        static_assert(!std::is_base_of_v<engine::Object, T>, "engine objects are read as Ref<T> or T*");
        return Stack<T*>::Is(L, idx);
    }
    static std::shared_ptr<T> Get(lua_State* L, int idx) {
        Box* box = detail::ToBox(L, idx);
        T* p = Stack<T*>::Get(L, idx);
        if (!box || !p) return nullptr;
        return std::shared_ptr<T>(box->owner, p);
    }
    static const char* Name() { return Stack<T*>::Name(); }
};

// Any other class: a bound class held by value. Push copies it into a new box; Get copies out.
template <class T, class Enable>
struct Stack {
    static_assert(std::is_class_v<T>, "no Lua conversion for this type");
    static constexpr bool kBoxed = true;
    static void Push(lua_State* L, const T& v) {
        auto copy = std::make_shared<T>(v);
        T* p = copy.get();
        detail::PushShared(L, &ClassInfo::Of<T>(), std::move(copy), p);
    }
    static bool Is(lua_State* L, int idx) { return !lua_isnil(L, idx) && Stack<T*>::Is(L, idx); }
    static T Get(lua_State* L, int idx) {
        T* p = Stack<T*>::Get(L, idx);
        if (!p) throw LuaError(std::string(Name()) + " object was destroyed");
        return *p;
    }
    static const char* Name() { return Stack<T*>::Name(); }
};

template <class T>
void Push(lua_State* L, const T& value) {
    Stack<std::decay_t<const T&>>::Push(L, value);
}

inline void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }

// The value at idx as T, or nullopt when it is not one.
template <class T>
std::optional<T> Read(lua_State* L, int idx) {
    if (!Stack<T>::Is(L, idx)) return std::nullopt;
    return Stack<T>::Get(L, idx);
}

// The value at idx as T; throws LuaError naming the expected and the actual type.
template <class T>
T Check(lua_State* L, int idx) {
    if (!Stack<T>::Is(L, idx)) {
        throw LuaError(std::string(Stack<T>::Name()) + " expected, got " + detail::TypeNameAt(L, idx));
    }
    return Stack<T>::Get(L, idx);
}

}  // namespace LuaBind
