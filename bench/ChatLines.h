#pragma once
// The chat lines the text benchmarks wrap: 10,000 lines of 200 characters (ASCII, ideographs
// and a face code every 20 characters) and a font with advances for all of them.
#include <memory>
#include <string>
#include <vector>

#include "core/text/Utf8.h"
#include "platform/engine/assets/Font.h"

namespace noxbench {

inline constexpr int kLines = 10000;

inline std::shared_ptr<engine::Font> MakeFont() {
    auto font = std::make_shared<engine::Font>("chat", 20.0f, 10.0f);
    for (char32_t c = 0x20; c < 0x7F; ++c) font->SetAdvance(c, 6.0f + static_cast<float>(c % 5));
    for (char32_t c = 0x4E00; c < 0x4E00 + 64; ++c) font->SetAdvance(c, 20.0f);
    return font;
}

// 200 characters a line: 19 of text then a face code (4 characters), and so on.
inline std::vector<std::string> MakeLines() {
    std::vector<std::string> lines;
    lines.reserve(kLines);
    for (int l = 0; l < kLines; ++l) {
        std::string s;
        int chars = 0;
        for (int i = 0; chars < 200; ++i) {
            if (i % 20 == 19 && chars + 4 <= 200) {
                s += "[微笑]";
                chars += 4;
            } else if ((i + l) % 3 == 0) {
                VelaUtils::Utf8::Append(s, 0x4E00 + static_cast<char32_t>((i * 7 + l) % 64));
                ++chars;
            } else {
                s.push_back(static_cast<char>('a' + (i + l) % 26));
                ++chars;
            }
        }
        lines.push_back(std::move(s));
    }
    return lines;
}

// The plain walk the wrapping is measured against: every character decoded and its advance at
// size 20 summed.
inline float SumAdvances(const std::vector<std::string>& lines, const engine::Font& font) {
    float sum = 0;
    engine::CharacterInfo info;
    for (const std::string& line : lines)
        for (size_t at = 0; at < line.size();) {
            const char32_t c = VelaUtils::Utf8::Next(line, at);
            if (font.GetCharacterInfo(c, info, 20)) sum += info.advance;
        }
    return sum;
}

}  // namespace noxbench
