#pragma once
// A UI graphic that shows a text, laid out by TextGenerator in the graphic's rectangle (the
// rect transform's when there is one) from its font's advance table: one quad per visible
// character, coloured by the graphic's colour (uvs are 0, nothing is rasterised). Without a
// font the sizes use the generator's fallback advance and the mesh has no glyphs; its mesh
// effects still run.
//
// preferredWidth is the widest line with only explicit breaks; preferredHeight the height of
// all lines wrapped at the rect's width (when wrapping). With supportRichText the known rich
// tags are not shown or measured (their styling is not applied headless). With
// resizeTextForBestFit the text is laid out at the largest whole size from resizeTextMaxSize
// down to resizeTextMinSize at which all its lines fit the rect (at the minimum when none
// does); the preferred sizes stay at fontSize. fontStyle is kept for the caller; the advance
// table has one style. Main thread.
//
// Description: the graphic's fields plus "text", "fontSize", "fontStyle", "lineSpacing",
// "alignment", "horizontalOverflow", "verticalOverflow", "supportRichText",
// "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize" (numbers as the enums').
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/assets/Font.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextGenerator.h"

namespace engine {

class Text : public Graphic {
public:
    static constexpr int32_t kMaxFontSize = 1000;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // [Limit: 0..kMaxFontSize] clamped.
    int32_t fontSize() const { return fontSize_; }
    void SetFontSize(int32_t size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    float lineSpacing() const { return lineSpacing_; }
    // Non-finite values are refused.
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int32_t resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int32_t size);
    int32_t resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int32_t size);

    float preferredWidth() const;
    float preferredHeight() const;
    // The layout the mesh is built from: the shown text placed in the rect.
    TextLayout Layout() const;
    // The text as shown: without the rich tags when they are supported.
    virtual std::string DisplayText() const;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void OnDeserialize(const json::Value& fields) override;
    // The settings for a layout at fontSize in the current rect.
    TextGenerationSettings Settings() const;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool supportRichText_ = true;
    bool bestFit_ = false;
    int32_t bestFitMin_ = 10;
    int32_t bestFitMax_ = 40;
};

}  // namespace engine
