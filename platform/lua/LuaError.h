#pragma once
// The error a bound function throws to raise a Lua error: the binding layer catches it (and
// every other std::exception) at the Lua boundary and raises it as a Lua error with the text.
#include <stdexcept>
#include <string>

namespace LuaBind {

class LuaError : public std::runtime_error {
public:
    explicit LuaError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace LuaBind
