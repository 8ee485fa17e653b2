/*
 * Stateless helpers that join paths, replace text, lower ASCII case and cut out a path's last
 * component.
 */
#include "core/text/PathText.h"

#include "platform/base/AsciiCase.h"

namespace VelaUtils {

std::string PathText::Join(std::string_view a, std::string_view b) {
    if (b.empty()) return std::string(a);
    // A rooted b replaces a entirely: "x" and "/y" give "/y".
    if (a.empty() || b.front() == '/') return std::string(b);
    std::string out(a);
    if (a.back() != '/' && a.back() != '\\') out.push_back('/');
    out.append(b);
    return out;
}

std::string PathText::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match at pos without advancing it, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(text.substr(pos));
    return out;
}

std::string PathText::ToLowerAscii(std::string_view text) { return base::AsciiLowered(text); }

std::string_view PathText::LastComponent(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    // A path ending in a separator gives an empty view. The result points into the caller's text.
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace VelaUtils
