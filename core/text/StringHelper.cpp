/*
 * Puts the regular-expression engine behind plain text calls, fills numbered placeholders from
 * boxed values and turns text into UTF-16 numbers. Calls that take a pattern compile it anew each
 * time, while the line-break and extension helpers share patterns compiled on first use. Those
 * shared patterns are the only state kept here, and they are not changed once made.
 */
#include "core/text/StringHelper.h"

#include <charconv>

#include "core/io/FileUtils.h"
#include "core/text/Regex.h"
#include "core/text/Utf8.h"

namespace {

const VelaUtils::Regex& LineBreaks() {
    static const VelaUtils::Regex re(R"(\r\n|\r|\n)");
    return re;
}
// Greedy up to the end with no dot allowed, so "a.tar.gz" gives "gz" and "name." gives no match.
// Path separators are not special: "a.b/c" gives "b/c".
const VelaUtils::Regex& AfterLastDot() {
    static const VelaUtils::Regex re(R"((?<=\.)[^\.]+$)");
    return re;
}
// The greedy .+ runs to the last dot that has something before it, so "a.tar.gz" gives "a.tar".
// ".profile" has nothing before its dot, does not match, and RemoveExName returns it unchanged.
const VelaUtils::Regex& BeforeLastDot() {
    static const VelaUtils::Regex re(R"(.+(?=\.))");
    return re;
}

}  // namespace

std::string StringHelper::ValueText(const engine::Variant& v) {
    if (v.kind() != engine::Variant::Kind::Double) return v.AsText();
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out. No
    // terminator is written; r.ptr marks the end.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v.AsDouble());
    return std::string(buffer, r.ptr);
}

std::optional<std::string> StringHelper::GetFirstMatch(std::string_view text, std::string_view pattern) {
    return VelaUtils::FileUtils::GetFirstMatch(text, pattern);
}

std::optional<StringHelper::Strings> StringHelper::GetAllMatchs(std::string_view text, std::string_view pattern) {
    auto matches = VelaUtils::Regex(pattern).FindAll(text);
    if (matches.empty()) return std::nullopt;
    Strings out;
    out.reserve(matches.size());
    for (const auto& m : matches) out.emplace_back(text.substr(m.offset, m.length));
    return out;
}

std::string StringHelper::Format(std::string_view text, const std::vector<engine::Variant>& values) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        size_t digits = end - open - 1;
        // "{i}" is i written in decimal: no sign, no leading zero ("{00}" is not placeholder 0).
        bool placeholder = digits > 0 && end < text.size() && text[end] == '}' && (digits == 1 || text[open + 1] != '0');
        size_t index = 0;
        if (placeholder) {
            auto r = std::from_chars(text.data() + open + 1, text.data() + end, index);
            // A number too large for size_t fails in from_chars, and the placeholder then stays as
            // text, like one past the last value.
            placeholder = r.ec == std::errc() && index < values.size();
        }
        if (!placeholder) {
            // Only the text up to and including this brace is copied, because a placeholder may
            // start right after it: "{{0}}" with the value 7 becomes "{7}".
            out.append(text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        out.append(text.substr(pos, open - pos));
        out.append(ValueText(values[index]));
        pos = end + 1;
    }
    out.append(text.substr(pos < text.size() ? pos : text.size()));
    return out;
}

StringHelper::Strings StringHelper::Split(std::string_view text, std::string_view pattern) {
    return VelaUtils::Regex(pattern).Split(text);
}

std::string StringHelper::Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return VelaUtils::Regex(pattern).Replace(text, replacement);
}

std::string StringHelper::RemoveReturn(std::string_view text) { return LineBreaks().Replace(text, ""); }

std::optional<std::string> StringHelper::GetExName(std::string_view text) {
    auto m = AfterLastDot().FirstMatch(text);
    if (!m || m->empty()) return std::nullopt;
    return m;
}

std::string StringHelper::RemoveExName(std::string_view text) {
    auto m = BeforeLastDot().FirstMatch(text);
    return m && !m->empty() ? *m : std::string(text);
}

int32_t StringHelper::String2Unicode(std::string_view text) {
    std::string bytes = VelaUtils::Utf8::ToUtf16Le(text);
    uint32_t sum = 0;
    // "A" gives 65 and "AB" gives 65 + 66 * 65536 = 4325441; an empty text gives 0. The sum is
    // unsigned so that the fourth byte can reach the top bit without signed overflow.
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) sum += static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return static_cast<int32_t>(sum);
}

std::vector<int32_t> StringHelper::String2Unicodes(std::string_view text) {
    std::string bytes = VelaUtils::Utf8::ToUtf16Le(text);
    std::vector<int32_t> out;
    out.reserve(bytes.size() / 2);
    // A character past U+FFFF fills two entries: U+1F600 gives 55357 and 56832.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<uint8_t>(bytes[i]) | (static_cast<int32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8));
    return out;
}
