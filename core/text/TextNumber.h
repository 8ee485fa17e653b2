#pragma once
// Number and bool parsing of texts as the platform's invariant ("en") culture reads them, over
// the JSON library's number-from-text helper: surrounding ASCII white space allowed, an
// optional leading "+", "." as the decimal mark, exponents for floating-point types. Parse
// throws std::invalid_argument for a text that does not read and std::out_of_range for a
// value outside its type; TryParse gives nullopt instead. Stateless; any thread.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/JsonData.h"
#include "platform/base/AsciiCase.h"

namespace VelaUtils {

class TextNumber {
public:
    template <class T>
    static T Parse(std::string_view text) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(VelaJson::detail::ParseNumberText<double>(text, "TextNumber", "a number"));
        else
            return VelaJson::detail::ParseNumberText<T>(text, "TextNumber", "an integer of its type");
    }

    template <class T>
    static std::optional<T> TryParse(std::string_view text) {
        try {
            return Parse<T>(text);
        } catch (const std::exception&) {
            return std::nullopt;  // no value: the caller names the text in its own report
        }
    }

    // "true" or "false" in any case, surrounding white space allowed. [else std::invalid_argument]
    static bool ParseBool(std::string_view text) {
        auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!text.empty() && space(text.front())) text.remove_prefix(1);
        while (!text.empty() && space(text.back())) text.remove_suffix(1);
        if (base::AsciiEqualsIgnoreCase(text, "true")) return true;
        if (base::AsciiEqualsIgnoreCase(text, "false")) return false;
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a bool");
    }
};

}  // namespace VelaUtils
