/*
 * Splits a text at its commas, reads the pieces with the reader the caller picked, divides each
 * channel by 255 and remembers the colour under the text. The two public readers share one parse
 * template and differ in how a piece is read and which piece counts are accepted. The cache is a
 * function-local static with no lock, so calls have to stay on one thread.
 */
#include "presentation/billboard/NameColorHelper.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<std::string, engine::Color>& cache() {
    static std::unordered_map<std::string, engine::Color> colors;
    return colors;
}

// The views point into s, so the text must outlive them. "1,,2," gives "1" and "2"; a piece
// holding a blank is not empty and still counts as a channel.
std::vector<std::string_view> pieces(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t comma = s.find(',', start);
        const size_t end = comma == std::string_view::npos ? s.size() : comma;
        if (end > start) out.push_back(s.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A decimal number filling the piece (white space around it allowed), else 0.
float decimal(std::string_view piece) {
    // strtod needs a terminated string, and a view into the middle of the text has no terminator
    // of its own.
    const std::string text(trim(piece));
    if (text.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Out of the float range (a finite double such as 1e39 becomes infinite as a float) reads 0.
    const float f = static_cast<float>(v);
    if (end != text.c_str() + text.size() || !std::isfinite(f)) return 0;
    return f;
}

// A hexadecimal byte filling the piece (white space around it allowed), else 0.
float hexByte(std::string_view piece) {
    const std::string_view text = trim(piece);
    if (text.empty()) return 0;
    unsigned value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
        // Checked after each digit, so a long text cannot overflow value: it is at most 255 * 16 +
        // 15 = 4095 here. Leading zeros pass, "00FF" gives 255.
        if (value > 0xFF) return 0;
    }
    return static_cast<float>(value);
}

template <class Parse>
engine::Color parse(const std::string& s, bool exactlyFour, Parse read) {
    if (s.empty()) return engine::Color::white();
    auto& colors = cache();
    if (auto at = colors.find(s); at != colors.end()) return at->second;
    const std::vector<std::string_view> p = pieces(s);
    engine::Color c = engine::Color::white();
    if (exactlyFour ? p.size() == 4 : p.size() >= 4)
        c = {read(p[0]) / 255.0f, read(p[1]) / 255.0f, read(p[2]) / 255.0f, read(p[3]) / 255.0f};
    // White results of malformed texts are stored too, which spares parsing them again. Nothing is
    // evicted singly; ClearCache empties the whole table.
    if (colors.size() < NameColorHelper::kCacheLimit) colors.emplace(s, c);
    return c;
}

}  // namespace

engine::Color NameColorHelper::GetColor(const std::string& s) { return parse(s, true, decimal); }

engine::Color NameColorHelper::GetColorByHex(const std::string& s) { return parse(s, false, hexByte); }

size_t NameColorHelper::CacheCount() { return cache().size(); }

void NameColorHelper::ClearCache() { cache().clear(); }
