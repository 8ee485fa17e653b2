#pragma once
// The argument list of a role effect, as the entities and the scripts hand it over: a list of
// boxed values (a number, a colour, a text). Reading an index past the end gives the type's
// default; reading an element as another type gives the default too and logs once, since the
// values come from scripts; a whole number is accepted where a float is expected. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/math/Color.h"

class RoleEffectArgs {
public:
    using Value = std::variant<std::monostate, bool, int32_t, float, std::string, engine::Color32>;

    static std::shared_ptr<RoleEffectArgs> create(std::vector<Value> args);

    // The element, or null when there is no such index.
    const Value* GetParam(int32_t index) const;
    // The element as T (int32_t, float, bool, std::string or engine::Color32); T's default when
    // there is no such index or the element is of another type (logged once per list).
    template <class T>
    T GetParam(int32_t index) const;
    // The last element of type T; none when there is none.
    template <class T>
    std::optional<T> GetLast() const;
    int32_t Length() const { return static_cast<int32_t>(_args.size()); }

private:
    void LogWrongType(int32_t index, const char* wanted) const;

    std::vector<Value> _args;
    mutable bool loggedWrongType_ = false;
};

template <class T>
T RoleEffectArgs::GetParam(int32_t index) const {
    const Value* v = GetParam(index);
    if (!v || std::holds_alternative<std::monostate>(*v)) return T{};
    if (const T* same = std::get_if<T>(v)) return *same;
    if constexpr (std::is_same_v<T, float>) {
        if (const int32_t* whole = std::get_if<int32_t>(v)) return static_cast<float>(*whole);
    }
    const char* wanted = std::is_same_v<T, float>     ? "a number"
                         : std::is_same_v<T, int32_t> ? "a whole number"
                         : std::is_same_v<T, bool>    ? "a flag"
                         : std::is_same_v<T, std::string> ? "a text"
                                                          : "a colour";
    LogWrongType(index, wanted);
    return T{};
}

template <class T>
std::optional<T> RoleEffectArgs::GetLast() const {
    for (auto it = _args.rbegin(); it != _args.rend(); ++it)
        if (const T* v = std::get_if<T>(&*it)) return *v;
    return std::nullopt;
}
