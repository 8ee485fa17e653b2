#pragma once
// A text drawn in the world (a name above a head): the text, its font, font size and colour.
// The object's renderer (a MeshRenderer beside it) takes its bounds from the text: the width
// is the sum of the font's advances at the font size, the height the font's line height at
// that size, both times characterSize and at 100 font pixels per unit, centred on the
// object's origin; the renderer turns them into world units through the node's scale.
// Nothing is drawn headless. Main thread.
//
// Description: "text", "font" (the name of a font in a loaded bundle, looked up on first use),
// "fontSize" (0..1000), "characterSize" (above 0), "color" ([r, g, b, a]).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/assets/Font.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class TextMesh : public Component {
public:
    static constexpr int32_t kMaxFontSize = 1000;
    static constexpr float kPixelsPerUnit = 100.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The font set in code, else the named one of a loaded bundle (looked up until found).
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int32_t fontSize() const { return fontSize_; }
    // [Limit: 0..kMaxFontSize] clamped.
    void SetFontSize(int32_t size);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float characterSize() const { return characterSize_; }
    // Non-positive or non-finite sizes are refused.
    void SetCharacterSize(float size);

    // The text's box in the object's local units (zero without a font or text).
    Bounds localBounds() const;

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    std::string text_;
    mutable std::shared_ptr<Font> font_;
    std::string fontName_;
    int32_t fontSize_ = 0;
    float characterSize_ = 1.0f;
    Color color_ = Color::white();
};

}  // namespace engine
