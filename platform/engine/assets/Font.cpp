/*
 * Measures text from a table of character advances instead of drawing glyphs. One UTF-8 decoder
 * serves both the loading of the table and the measuring, so a key and the same character in a
 * text give the same code point. Characters missing from the table get the default advance in
 * GetAdvance, but count as absent in GetCharacterInfo.
 */
#include "platform/engine/assets/Font.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Material.h"

namespace engine {
namespace {
// Decodes the code point at text[at], advancing at; U+FFFD (one byte) for an ill-formed sequence.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    // The lead byte's top bits give the number of bytes that follow: 0 for ASCII, 1 for 110, 2 for
    // 1110, 3 for 11110. A stray continuation byte such as 0x80 gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // at + extra is the index of the last byte needed. With lead 0xE4 and two bytes in all, 0 + 2
    // >= 2, so the cut-off sequence is refused before it is read.
    if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. For E4
    // B8 AD the value goes 0x4, 0x138, 0x4E2D.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<uint8_t>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte alone, so a valid character right after a broken sequence is
            // still decoded.
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(extra) + 1;
    return cp;
}

bool ValidAdvance(const json::Value& v) { return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0; }
}  // namespace

const std::shared_ptr<Material>& Font::material() const {
    // Made on first call and then kept, so later calls share one material; the member is mutable
    // because this method is const.
    if (!material_) {
        material_ = std::make_shared<Material>("GUI/Text Shader");
        material_->SetName(name_ + " Material");
        material_->SetMainTexture(std::make_shared<Texture2D>(name_ + " Texture", 256, 256));
    }
    return material_;
}

char32_t Font::NextCharacter(std::string_view text, size_t& at) { return NextCodePoint(text, at); }

float Font::GetAdvance(char32_t character) const {
    auto it = advances_.find(character);
    return it == advances_.end() ? defaultAdvance_ : it->second;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int32_t size) const {
    // Filled before the lookup, so a false result still leaves info with the character, the size
    // and an advance of 0.
    info = CharacterInfo{character, size, 0.0f};
    auto it = advances_.find(character);
    if (it == advances_.end()) return false;
    // An advance of 9 at font size 20 becomes 9 * 40 / 20 = 18 at size 40. A size of 0 keeps the
    // advance at 0 but still returns true.
    if (size > 0 && fontSize_ > 0) info.advance = it->second * static_cast<float>(size) / fontSize_;
    return true;
}

float Font::MeasureWidth(std::string_view text) const {
    float width = 0;
    // The loop has no step of its own: decoding moves at by at least one byte, which ends it. The
    // sum is unscaled, at fontSize().
    for (size_t at = 0; at < text.size();) width += GetAdvance(NextCodePoint(text, at));
    return width;
}

std::shared_ptr<Font> Font::FromDescription(std::string name, const json::Value& d, std::string& error) {
    const json::Value& line = json::Member(d, "lineHeight");
    if (!line.is_number() || !std::isfinite(line.get<double>()) || line.get<double>() <= 0) {
        error = "font needs a \"lineHeight\" above 0";
        return nullptr;
    }
    const json::Value& fallback = json::Member(d, "defaultAdvance");
    if (!fallback.is_null() && !ValidAdvance(fallback)) {
        error = "font \"defaultAdvance\" must be a number, 0 or more";
        return nullptr;
    }
    const float lineHeight = line.get<float>();
    // The constructor also sets the font size to the line height, which stands unless "fontSize"
    // is given below.
    auto font = std::make_shared<Font>(std::move(name), lineHeight, fallback.is_null() ? lineHeight / 2 : fallback.get<float>());
    const json::Value& size = json::Member(d, "fontSize");
    if (!size.is_null()) {
        if (!size.is_number() || !std::isfinite(size.get<double>()) || size.get<double>() <= 0) {
            error = "font \"fontSize\" must be a number above 0";
            return nullptr;
        }
        font->SetFontSize(size.get<float>());
    }
    const json::Value& advances = json::Member(d, "advances");
    if (advances.is_null()) return font;
    if (!advances.is_object()) {
        error = "font \"advances\" must be an object of character to advance";
        return nullptr;
    }
    for (const auto& [key, value] : advances.items()) {
        size_t at = 0;
        // The decoder reads text[at] unchecked, so an empty key must not reach it. A key like "ab"
        // leaves at at 1 of 2 and is refused below.
        const char32_t cp = key.empty() ? 0xFFFD : NextCodePoint(key, at);
        if (key.empty() || at != key.size() || !ValidAdvance(value)) {
            error = "font advance \"" + key + "\": the key must be one character and the value a number, 0 or more";
            return nullptr;
        }
        font->SetAdvance(cp, value.get<float>());
    }
    return font;
}

}  // namespace engine
