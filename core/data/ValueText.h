#pragma once
// The text forms of the engine's value structures, as the JSON writer puts them in quotes and
// the mapping reads them back: vectors and quaternions as "(x, y, z)" with two decimals (the
// engine's own Vector3 text), colours as "RGBA(r, g, b, a)" with three. The digits are fixed,
// so a value comes back to within half a unit of the last decimal. '.' is the decimal point
// whatever the locale. Pure functions, any thread.
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace VelaUtils {

class ValueText {
public:
    static std::string Format(const engine::Vector2& v);
    static std::string Format(const engine::Vector3& v);
    static std::string Format(const engine::Vector4& v);
    static std::string Format(const engine::Quaternion& q);
    static std::string Format(const engine::Color& c);

    // Reads the form Format writes: the parenthesised components separated by commas, spaces
    // around them allowed, any number form inside ("1", "-0.5", "1e3"). False, and out
    // unchanged, for any other text.
    static bool Parse(std::string_view text, engine::Vector2& out);
    static bool Parse(std::string_view text, engine::Vector3& out);
    static bool Parse(std::string_view text, engine::Vector4& out);
    static bool Parse(std::string_view text, engine::Quaternion& out);
    static bool Parse(std::string_view text, engine::Color& out);
};

}  // namespace VelaUtils
