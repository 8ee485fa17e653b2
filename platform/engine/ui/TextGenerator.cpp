// Layout runs in three steps: decode the text into characters with their scaled advances,
// break the characters into lines (a line is a range of characters), then place the kept
// lines in the rect. Breaking walks the characters once, remembering the last place on the
// current line where a new line may start; when a character would overflow, the line ends
// there (or just before the character) and the characters after the break are measured again
// on the new line. A new line can itself be too long (one long word), so the cut repeats.
#include "platform/engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/assets/Font.h"

namespace engine {
namespace {
struct Char {
    size_t offset;
    size_t length;
    char32_t cp;
    float advance;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsIdeograph(char32_t c) { return c >= 0x2E80 && c != 0x3000 && c != 0xFFFD; }

struct Metrics {
    float scale = 1;
    float lineHeight = 0;
    const Font* font = nullptr;
    float fallback = 0;

    explicit Metrics(const TextGenerationSettings& s) : font(s.font) {
        const float size = std::max(s.fontSize, 0.0f);
        if (font) {
            scale = font->fontSize() > 0 ? size / font->fontSize() : 0.0f;
            lineHeight = font->lineHeight() * scale;
        } else {
            lineHeight = size;
            fallback = size * TextGenerator::kFallbackAdvance;
        }
    }
    float Advance(char32_t c) const { return font ? font->GetAdvance(c) * scale : fallback; }
};

std::vector<Char> Decode(std::string_view text, const Metrics& m) {
    std::vector<Char> out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t cp = Font::NextCharacter(text, at);
        if (cp == '\r') continue;
        out.push_back({start, at - start, cp, cp == '\n' ? 0.0f : m.Advance(cp)});
    }
    return out;
}

struct Line {
    size_t begin, end;  // characters [begin, end), the line break excluded
};

bool BreakBefore(const std::vector<Char>& chars, size_t i) {
    const char32_t prev = chars[i - 1].cp, cur = chars[i].cp;
    return (IsSpace(prev) && !IsSpace(cur)) || IsIdeograph(cur) || (IsIdeograph(prev) && !IsSpace(cur));
}

std::vector<Line> BreakLines(const std::vector<Char>& chars, bool wrap, float maxWidth) {
    constexpr float kSlack = 1e-3f;
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<Line> lines;
    if (chars.empty()) return lines;
    wrap = wrap && maxWidth > 0;
    size_t begin = 0, breakAt = kNone;
    float width = 0;  // every character of the line so far, trailing spaces included
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.cp == '\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            width = 0;
            breakAt = kNone;
            continue;
        }
        if (i > begin && BreakBefore(chars, i)) breakAt = i;
        while (wrap && !IsSpace(c.cp) && i > begin && width + c.advance > maxWidth + kSlack) {
            const size_t cut = breakAt != kNone && breakAt > begin ? breakAt : i;
            lines.push_back({begin, cut});
            begin = cut;
            width = 0;
            breakAt = kNone;
            for (size_t k = begin; k < i; ++k) {
                if (k > begin && BreakBefore(chars, k)) breakAt = k;
                width += chars[k].advance;
            }
            if (i > begin && BreakBefore(chars, i)) breakAt = i;
        }
        width += c.advance;
    }
    lines.push_back({begin, chars.size()});
    return lines;
}

float LineWidth(const std::vector<Char>& chars, const Line& line) {
    size_t end = line.end;
    while (end > line.begin && IsSpace(chars[end - 1].cp)) --end;
    float w = 0;
    for (size_t k = line.begin; k < end; ++k) w += chars[k].advance;
    return w;
}

float BlockHeight(size_t lines, float lineHeight, float spacing) {
    if (lines == 0) return 0;
    return lineHeight + static_cast<float>(lines - 1) * lineHeight * spacing;
}

float Spacing(const TextGenerationSettings& s) { return std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.0f; }
}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s) {
    const Metrics m(s);
    const float spacing = Spacing(s);
    const std::vector<Char> chars = Decode(text, m);
    std::vector<Line> lines = BreakLines(chars, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.rect.width);
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        size_t keep = lines.size();
        while (keep > 0 && BlockHeight(keep, m.lineHeight, spacing) > s.rect.height + 1e-3f) --keep;
        lines.resize(keep);
    }
    TextLayout out;
    out.lineCount = static_cast<int32_t>(lines.size());
    out.height = BlockHeight(lines.size(), m.lineHeight, spacing);
    const auto anchor = static_cast<int32_t>(s.alignment);
    const int32_t column = anchor >= 0 && anchor <= 8 ? anchor % 3 : 0;
    const int32_t row = anchor >= 0 && anchor <= 8 ? anchor / 3 : 0;
    const Rect& r = s.rect;
    const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + out.height / 2 : r.yMin() + out.height;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float w = LineWidth(chars, lines[l]);
        out.width = std::max(out.width, w);
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w / 2 : r.xMax() - w;
        const float lineTop = top - static_cast<float>(l) * m.lineHeight * spacing;
        for (size_t k = lines[l].begin; k < lines[l].end; ++k) {
            const Char& c = chars[k];
            PlacedGlyph g;
            g.offset = c.offset;
            g.length = c.length;
            g.character = c.cp;
            g.line = static_cast<int32_t>(l);
            g.rect = {x, lineTop - m.lineHeight, c.advance, m.lineHeight};
            g.visible = !IsSpace(c.cp);
            out.glyphs.push_back(g);
            x += c.advance;
        }
    }
    return out;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    const Metrics m(s);
    const std::vector<Char> chars = Decode(text, m);
    float widest = 0;
    for (const Line& line : BreakLines(chars, false, 0)) widest = std::max(widest, LineWidth(chars, line));
    return widest;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    const Metrics m(s);
    const std::vector<Char> chars = Decode(text, m);
    const size_t lines = BreakLines(chars, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.rect.width).size();
    return BlockHeight(lines, m.lineHeight, Spacing(s));
}

std::string TextGenerator::StripRichTags(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kPaired = {"b", "i", "color", "size", "material"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view body = text.substr(i + 1, close - i - 1);
                const bool closing = !body.empty() && body[0] == '/';
                if (closing) body.remove_prefix(1);
                const size_t nameEnd = std::min(body.find_first_of("= "), body.size());
                const std::string_view name = body.substr(0, nameEnd);
                const bool hasValue = nameEnd < body.size() && body[nameEnd] == '=';
                const bool paired = std::find(kPaired.begin(), kPaired.end(), name) != kPaired.end();
                const bool known = paired ? (closing ? nameEnd == body.size() : (name == "b" || name == "i") ? nameEnd == body.size() : hasValue)
                                          : (name == "quad" && !closing);
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
