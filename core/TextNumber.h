#pragma once
// Number and bool parsing of texts as the platform's invariant ("en") culture reads them:
// surrounding ASCII white space allowed, an optional leading sign, "." as the decimal mark,
// exponents for floating-point types. Parse throws std::invalid_argument for a text that does
// not read and std::out_of_range for an integer outside its type; TryParse gives nullopt.
// Stateless; any thread.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace VelaUtils {

class TextNumber {
public:
    static std::string_view TrimAscii(std::string_view text) {
        auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!text.empty() && space(text.front())) text.remove_prefix(1);
        while (!text.empty() && space(text.back())) text.remove_suffix(1);
        return text;
    }

    template <class T>
    static std::optional<T> TryParse(std::string_view text) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        std::string_view t = TrimAscii(text);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        if (t.empty() || t.front() == '+') return std::nullopt;
        if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_unsigned_v<T>)
                if (t.front() == '-') return std::nullopt;
            T v{};
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
            return v;
        } else {
            double v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec == std::errc::result_out_of_range) {
                // Beyond double's range: strtod's answer (infinity or zero), as the platform gives.
                std::string copy(t);
                return static_cast<T>(std::strtod(copy.c_str(), nullptr));
            }
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
            return static_cast<T>(v);
        }
    }

    template <class T>
    static T Parse(std::string_view text) {
        if (auto v = TryParse<T>(text)) return *v;
        if constexpr (std::is_integral_v<T>) {
            // Tell an integer that is too large from one that is not a number at all.
            std::string_view t = TrimAscii(text);
            if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
            if (!t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos)
                throw std::out_of_range("\"" + std::string(text) + "\" is outside the integer's range");
        }
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    }

    // "true" or "false" in any case. [else std::invalid_argument]
    static bool ParseBool(std::string_view text) {
        std::string_view t = TrimAscii(text);
        auto is = [&](std::string_view word) {
            if (t.size() != word.size()) return false;
            for (size_t i = 0; i < t.size(); ++i)
                if ((t[i] | 0x20) != word[i]) return false;
            return true;
        };
        if (is("true")) return true;
        if (is("false")) return false;
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a bool");
    }
};

}  // namespace VelaUtils
