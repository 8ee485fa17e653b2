#pragma once
// Regular-expression matching, splitting and replacing, numbered-placeholder formatting,
// UTF-16 code units and typed splitting. Patterns use look-behind and look-ahead and are
// bounded (see VelaUtils::Regex); a pattern that does not compile throws
// std::invalid_argument. Stateless; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextNumber.h"
#include "platform/engine/Variant.h"

class StringHelper {
public:
    using Strings = std::vector<std::string>;

    // The first match; nullopt when there is none or it is empty.
    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);
    // The values of all matches; nullopt when there is none.
    static std::optional<Strings> GetAllMatchs(std::string_view text, std::string_view pattern);
    static std::optional<Strings> GetAllMatchs2(std::string_view text, std::string_view pattern) {
        return GetAllMatchs(text, pattern);
    }
    // Every placeholder {i} (i in plain decimal) for which values[i] exists becomes the text
    // form of that value, in one pass: replacement text is never substituted again, and
    // placeholders without a value stay as they are.
    static std::string Format(std::string_view text, const std::vector<engine::Variant>& values);
    // The text form of a boxed value as Format writes it (doubles in their shortest
    // round-trip form: 1.5, not 1.500000).
    static std::string ValueText(const engine::Variant& value);
    static Strings Split(std::string_view text, std::string_view pattern);
    static Strings Split2(std::string_view text, std::string_view pattern) { return Split(text, pattern); }
    // Every match replaced ($0, $n, ${name} and $$ expand in the replacement).
    static std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);
    // Removes every "\r\n", "\r" and "\n".
    static std::string RemoveReturn(std::string_view text);
    // The part after the last "."; nullopt when there is none.
    static std::optional<std::string> GetExName(std::string_view text);
    // Everything before the last "."; the text itself when it has none.
    static std::string RemoveExName(std::string_view text);
    // The first four UTF-16LE bytes of the text as b0 + b1*256 + b2*256^2 + b3*256^3 (wrapping
    // 32-bit): for one character, its UTF-16 code unit.
    static int32_t String2Unicode(std::string_view text);
    // String2Unicode of each UTF-16 code unit in turn.
    static std::vector<int32_t> String2Unicodes(std::string_view text);

    // The text split on separator (empty pieces kept), each piece converted to T (integers,
    // floating point, bool as true/false, std::string); an empty text gives an empty array.
    // A piece that does not convert throws std::invalid_argument (std::out_of_range when an
    // integer is too large).
    template <class T>
    static std::vector<T> SplitToArr(std::string_view text, char separator) {
        std::vector<T> out;
        if (text.empty()) return out;
        size_t pos = 0;
        for (;;) {
            size_t cut = text.find(separator, pos);
            std::string_view piece = text.substr(pos, cut == std::string_view::npos ? std::string_view::npos : cut - pos);
            if constexpr (std::is_same_v<T, std::string>) {
                out.emplace_back(piece);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.push_back(VelaUtils::TextNumber::ParseBool(piece));
            } else {
                out.push_back(VelaUtils::TextNumber::Parse<T>(piece));
            }
            if (cut == std::string_view::npos) break;
            pos = cut + 1;
        }
        return out;
    }
};
