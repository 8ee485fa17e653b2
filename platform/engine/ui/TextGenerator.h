#pragma once
// Text layout from a font's advance table: line breaking, line widths, and one placed glyph per
// shown character, so widths, heights and text meshes are computed, not guessed.
//
// Units: a font's advances and line height are given at the font's size; a text of fontSize s
// scales them by s / font.fontSize(). Without a font every character advances s *
// kFallbackAdvance and a line is s tall (so sizes stay defined); a character the font lacks
// advances by the font's default advance.
//
// Lines: "\n" ends a line ("\r" is dropped). With wrapping and a rect width above 0 a line
// breaks before the character that would make it wider than the rect: after the last space
// on the line, or next to an ideograph (a character from U+2E80 up, which may break on either
// side), or else just before that character (a word longer than the line is cut). Spaces at a
// break stay at the end of their line and do not count towards its width. A line's height is
// the scaled line height; lines start lineSpacing line heights apart, so n lines take
// height + (n - 1) * lineSpacing * height. Truncating keeps the lines whose bottom fits in the
// rect (possibly none). Lines are aligned in the rect by the anchor: left/centre/right per
// line, upper/middle/lower for the block of kept lines. Main thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Bounds.h"

namespace engine {

class Font;

// The engine's numbers.
enum class TextAnchor : int32_t {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };
enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextGenerationSettings {
    const Font* font = nullptr;  // [opt]
    float fontSize = 14;         // [Limit: >= 0]
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Rect rect;  // the area the text is laid out in, local units
};

// One shown character: its bytes in the laid-out text, the line it is on and its box (the
// advance wide and the line tall). Spaces are placed too; visible is false for them.
struct PlacedGlyph {
    size_t offset = 0;
    size_t length = 0;
    char32_t character = 0;
    int32_t line = 0;
    Rect rect;
    bool visible = true;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // in text order
    int32_t lineCount = 0;            // kept lines
    float width = 0;                  // widest kept line
    float height = 0;                 // height of the kept lines
};

class TextGenerator {
public:
    // A character's advance without a font, as a fraction of the font size.
    static constexpr float kFallbackAdvance = 0.5f;

    static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
    // Widest line with only the explicit line breaks (no wrapping, nothing truncated).
    static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of every line, wrapped at the rect width when wrapping, nothing truncated.
    static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // The text without the rich-text tags it knows: <b> <i> <color=..> <size=..>
    // <material=..> with their closing tags, and <quad ...>. Other '<' are kept as text.
    static std::string StripRichTags(std::string_view text);
};

}  // namespace engine
