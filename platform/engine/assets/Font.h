#pragma once
// A font asset: a line height and a per-character advance table, so text widths and line
// breaks are computed, not guessed. Nothing is rasterised headless. Held by shared_ptr.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Material;
}

namespace engine {

// What a font knows of one character at a size: its advance in pixels.
struct CharacterInfo {
    char32_t index = 0;
    int32_t size = 0;
    float advance = 0;
};

class Font : public Object {
public:
    Font(std::string name, float lineHeight, float defaultAdvance)
        : name_(std::move(name)), lineHeight_(lineHeight), defaultAdvance_(defaultAdvance), fontSize_(lineHeight) {}

    // From a description {"lineHeight": 20, "defaultAdvance": 10, "advances": {"a": 9, "中": 20}}:
    // "lineHeight" (> 0) required; "defaultAdvance" (>= 0, default lineHeight / 2) is the advance
    // of a character the table lacks; each "advances" key is one character (UTF-8) and its value
    // an advance >= 0; "fontSize" (> 0, default the line height) is the size the table and the
    // line height are measured at, so a text of another size scales them by its size over it.
    // Null, with the reason in error, when a value is missing or invalid.
    static std::shared_ptr<Font> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& name() const { return name_; }
    // The material texts of this font are drawn with: shader "GUI/Text Shader", its main
    // texture the font's glyph atlas (made on first use, one per font).
    const std::shared_ptr<Material>& material() const;
    float lineHeight() const { return lineHeight_; }
    float defaultAdvance() const { return defaultAdvance_; }
    // The size the advances and line height are given for; the line height until set.
    float fontSize() const { return fontSize_; }
    // Non-positive or non-finite sizes are ignored.
    void SetFontSize(float size) {
        if (size > 0 && size < 1e30f) fontSize_ = size;
    }
    void SetAdvance(char32_t character, float advance) { advances_[character] = advance; }
    // The character's advance; defaultAdvance() when the table has none.
    float GetAdvance(char32_t character) const;
    // The advance at a text size: the table's scaled by size over fontSize() (0 for a size of 0
    // or less).
    float GetAdvance(char32_t character, float size) const {
        return size > 0 && fontSize_ > 0 ? GetAdvance(character) * size / fontSize_ : 0.0f;
    }
    // Makes the characters ready for drawing at a size; nothing is rasterised headless, so the
    // advances are ready at once.
    void RequestCharactersInTexture(std::string_view /*characters*/, int32_t /*size*/) const {}
    // The character at a size, as the engine reads it after RequestCharactersInTexture: true
    // with the table's advance scaled by size over fontSize() when the table has the
    // character; false with an advance of 0 when it lacks it (defaultAdvance plays no part).
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int32_t size) const;
    bool HasCharacter(char32_t character) const { return advances_.count(character) > 0; }
    // Sum of the advances of the UTF-8 text's characters (an ill-formed byte counts as U+FFFD).
    float MeasureWidth(std::string_view text) const;
    // Decodes the UTF-8 character at text[at] and moves at past it; U+FFFD (one byte) for an
    // ill-formed sequence. at must be below text.size().
    static char32_t NextCharacter(std::string_view text, size_t& at);

private:
    std::string name_;
    float lineHeight_;
    float defaultAdvance_;
    float fontSize_;
    std::unordered_map<char32_t, float> advances_;
    mutable std::shared_ptr<Material> material_;
};

}  // namespace engine
