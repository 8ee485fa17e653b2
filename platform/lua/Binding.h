#pragma once
// Turning C++ callables into Lua functions (used by Facade and ClassBuilder).
//
// A bound name holds one or more overloads. A call picks the first overload whose argument
// count and types match (strict types, see Stack); a single overload that does not match
// raises "bad argument #n to 'name' (T expected, got U)". Arguments are read before the
// function runs, so wrong arguments never reach it. A parameter `T&` of a bound class is
// required and must be alive; `T*` also takes nil; `std::optional<T>` may be left out; a last
// parameter `VarArgs` takes the rest. Void returns nothing; other results are pushed.
//
// Errors: everything the function throws is caught at the boundary (LuaBind::Trampoline)
// and raised as a Lua error after every C++ object of the call is destroyed, so a Lua error
// never unwinds through C++ frames.
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "platform/lua/LuaError.h"
#include "platform/lua/Stack.h"

namespace LuaBind::detail {

template <class F>
struct FnTraits : FnTraits<decltype(&std::decay_t<F>::operator())> {};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};
template <class R, class... A>
struct FnTraits<R(A...)> : FnTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...)> : FnTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (*)(A...)> {};

// Member functions become callables taking the object first.
template <class R, class C, class... A>
auto MemberToCallable(R (C::*mf)(A...)) {
    return [mf](C& self, A... a) -> R { return (self.*mf)(std::forward<A>(a)...); };
}
template <class R, class C, class... A>
auto MemberToCallable(R (C::*mf)(A...) const) {
    return [mf](const C& self, A... a) -> R { return (self.*mf)(std::forward<A>(a)...); };
}
template <class F>
auto ToCallable(F f) {
    if constexpr (std::is_member_function_pointer_v<F>) return MemberToCallable(f);
    else return f;
}

template <class T>
constexpr bool IsBoxedClass = requires { Stack<T>::kBoxed; };
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class A>
struct Arg {
    using D = std::remove_cvref_t<A>;
    static constexpr bool kByRef = std::is_reference_v<A> && IsBoxedClass<D>;
    static constexpr bool kVar = std::is_same_v<D, VarArgs>;
    static constexpr bool kOptional = IsOptional<D>::value || kVar;
    using Stored = std::conditional_t<kByRef, D*, D>;

    static bool Is(lua_State* L, int idx) {
        if constexpr (kVar) return true;
        else if constexpr (kByRef) return !lua_isnil(L, idx) && Stack<D*>::Is(L, idx);
        else return Stack<D>::Is(L, idx);
    }
    static const char* Name() {
        if constexpr (kVar) return "value";
        else if constexpr (kByRef) return Stack<D*>::Name();
        else return Stack<D>::Name();
    }
    static Stored Get(lua_State* L, int idx) {
        if constexpr (kVar) {
            VarArgs rest;
            for (int i = idx, top = lua_gettop(L); i <= top; ++i) rest.values.push_back(VariantAt(L, i));
            return rest;
        } else if constexpr (kByRef) {
            D* p = Stack<D*>::Get(L, idx);
            if (!p) throw LuaError(std::string(Name()) + " object was destroyed");
            return p;
        } else {
            return Stack<D>::Get(L, idx);
        }
    }
    static decltype(auto) Pass(Stored& s) {
        if constexpr (kByRef) return static_cast<A>(*s);
        else if constexpr (std::is_lvalue_reference_v<A>) return static_cast<Stored&>(s);
        else return std::move(s);
    }
};

class Callable {
public:
    virtual ~Callable() = default;
    // Arguments start at stack index 1.
    virtual bool Matches(lua_State* L) const = 0;
    // The error text for arguments that do not match.
    virtual std::string Mismatch(lua_State* L, const std::string& name) const = 0;
    virtual int Invoke(lua_State* L) = 0;
    virtual std::string Signature() const = 0;
};

template <class F>
class Bound final : public Callable {
    using Traits = FnTraits<F>;
    using Args = typename Traits::Args;
    static constexpr int kArity = static_cast<int>(std::tuple_size_v<Args>);

    template <size_t... I>
    static constexpr int RequiredCount(std::index_sequence<I...>) {
        int required = 0;
        ((required = Arg<std::tuple_element_t<I, Args>>::kOptional ? required : static_cast<int>(I) + 1), ...);
        return required;
    }
    static constexpr int kRequired = RequiredCount(std::make_index_sequence<kArity>{});
    static constexpr bool kVariadic = [] {
        if constexpr (kArity == 0) return false;
        else return Arg<std::tuple_element_t<kArity - 1, Args>>::kVar;
    }();

public:
    explicit Bound(F f) : f_(std::move(f)) {}

    bool Matches(lua_State* L) const override { return FirstBad(L, std::make_index_sequence<kArity>{}) == 0; }

    std::string Mismatch(lua_State* L, const std::string& name) const override {
        int bad = FirstBad(L, std::make_index_sequence<kArity>{});
        int n = lua_gettop(L);
        if (bad < 0) {
            return "wrong number of arguments to '" + name + "' (expected " + Signature() + ", got " +
                   std::to_string(n) + ")";
        }
        return "bad argument #" + std::to_string(bad) + " to '" + name + "' (" + NameAt(bad - 1) + " expected, got " +
               TypeNameAt(L, bad) + ")";
    }

    int Invoke(lua_State* L) override { return InvokeWith(L, std::make_index_sequence<kArity>{}); }

    std::string Signature() const override {
        std::string s = "(";
        for (int i = 0; i < kArity; ++i) s += (i ? ", " : "") + NameAt(i);
        return s + ")";
    }

private:
    // 0 when the arguments fit; -1 for a wrong count; else the 1-based index of the first bad one.
    template <size_t... I>
    static int FirstBad(lua_State* L, std::index_sequence<I...>) {
        int n = lua_gettop(L);
        if (n < kRequired || (!kVariadic && n > kArity)) return -1;
        int bad = 0;
        ((bad == 0 && !Arg<std::tuple_element_t<I, Args>>::Is(L, static_cast<int>(I) + 1) ? bad = static_cast<int>(I) + 1 : 0), ...);
        return bad;
    }
    static std::string NameAt(int i) {
        return NameAtImpl(i, std::make_index_sequence<kArity>{});
    }
    template <size_t... I>
    static std::string NameAtImpl(int i, std::index_sequence<I...>) {
        std::string out;
        ((static_cast<int>(I) == i ? (void)(out = Arg<std::tuple_element_t<I, Args>>::Name()) : (void)0), ...);
        return out;
    }

    template <size_t... I>
    int InvokeWith(lua_State* L, std::index_sequence<I...>) {
        // Braced initialisation reads the arguments left to right.
        std::tuple<typename Arg<std::tuple_element_t<I, Args>>::Stored...> stored{
            Arg<std::tuple_element_t<I, Args>>::Get(L, static_cast<int>(I) + 1)...};
        (void)stored;
        using R = typename Traits::Ret;
        if constexpr (std::is_void_v<R>) {
            f_(Arg<std::tuple_element_t<I, Args>>::Pass(std::get<I>(stored))...);
            return 0;
        } else {
            R result = f_(Arg<std::tuple_element_t<I, Args>>::Pass(std::get<I>(stored))...);
            Push(L, result);
            return 1;
        }
    }

    F f_;
};

// One bound name: its overloads in the order given.
struct Overloads {
    std::string name;
    std::vector<std::unique_ptr<Callable>> list;
    // Getters: a destroyed object (argument 1) reads nil instead of raising.
    bool nilWhenSelfDead = false;

    int Dispatch(lua_State* L);
};

// The lua_CFunction behind every bound name (upvalue 1: the Overloads userdata).
int Trampoline(lua_State* L);

// Pushes a Lua function for the overload set.
void PushOverloads(lua_State* L, std::unique_ptr<Overloads> set);

template <class... F>
std::unique_ptr<Overloads> MakeOverloads(std::string name, F... fs) {
    auto set = std::make_unique<Overloads>();
    set->name = std::move(name);
    (set->list.push_back(std::make_unique<Bound<decltype(ToCallable(fs))>>(ToCallable(fs))), ...);
    return set;
}

// Pushes a Lua function calling `f` (one overload).
template <class F>
void PushFunction(lua_State* L, std::string name, F f) {
    PushOverloads(L, MakeOverloads(std::move(name), std::move(f)));
}

}  // namespace LuaBind::detail
