#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Font.h"

namespace engine {
namespace {
template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
int32_t ClampSize(int64_t size) { return static_cast<int32_t>(std::clamp<int64_t>(size, 0, Text::kMaxFontSize)); }
}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (Change(font_, std::move(font))) SetVerticesDirty();
}

void Text::SetFontSize(int32_t size) {
    if (Change(fontSize_, ClampSize(size))) SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (std::isfinite(spacing) && Change(lineSpacing_, spacing)) SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor anchor) {
    const auto n = static_cast<int32_t>(anchor);
    if (n >= 0 && n <= 8 && Change(alignment_, anchor)) SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (Change(horizontalOverflow_, mode)) SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (Change(verticalOverflow_, mode)) SetVerticesDirty();
}

void Text::SetSupportRichText(bool on) {
    if (Change(supportRichText_, on)) SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool on) {
    if (Change(bestFit_, on)) SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int32_t size) {
    if (Change(bestFitMin_, ClampSize(size))) SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int32_t size) {
    if (Change(bestFitMax_, ClampSize(size))) SetVerticesDirty();
}

std::string Text::DisplayText() const { return supportRichText_ ? TextGenerator::StripRichTags(text_) : text_; }

TextGenerationSettings Text::Settings() const {
    TextGenerationSettings s;
    s.font = font_.get();
    s.fontSize = static_cast<float>(fontSize_);
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.rect = GetPixelAdjustedRect();
    return s;
}

float Text::preferredWidth() const { return TextGenerator::PreferredWidth(DisplayText(), Settings()); }

float Text::preferredHeight() const { return TextGenerator::PreferredHeight(DisplayText(), Settings()); }

TextLayout Text::Layout() const {
    const std::string shown = DisplayText();
    TextGenerationSettings s = Settings();
    if (bestFit_) {
        // Largest size first; a size fits when no line is cut off and, without wrapping, no
        // line is wider than the rect.
        const int32_t low = std::min(bestFitMin_, bestFitMax_), high = std::max(bestFitMin_, bestFitMax_);
        s.fontSize = static_cast<float>(low);
        for (int32_t size = high; size > low; --size) {
            TextGenerationSettings trial = s;
            trial.fontSize = static_cast<float>(size);
            const bool tallEnough = TextGenerator::PreferredHeight(shown, trial) <= s.rect.height + 1e-3f;
            const bool wideEnough = s.horizontalOverflow == HorizontalWrapMode::Wrap ||
                                    TextGenerator::PreferredWidth(shown, trial) <= s.rect.width + 1e-3f;
            if (tallEnough && wideEnough) {
                s.fontSize = trial.fontSize;
                break;
            }
        }
    }
    return TextGenerator::Generate(shown, s);
}

void Text::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    if (!font_) return;
    const Color32 c = color();
    for (const PlacedGlyph& g : Layout().glyphs)
        if (g.visible) AddQuad(helper, g.rect, {0, 0, 0, 0}, c);
}

void Text::OnDeserialize(const json::Value& fields) {
    Graphic::OnDeserialize(fields);
    text_ = json::ReadString(fields, "text", text_);
    fontSize_ = ClampSize(json::ReadInt(fields, "fontSize", fontSize_));
    const int64_t style = json::ReadInt(fields, "fontStyle", static_cast<int32_t>(fontStyle_));
    if (style >= 0 && style <= 3) fontStyle_ = static_cast<FontStyle>(style);
    SetLineSpacing(json::ReadFloat(fields, "lineSpacing", lineSpacing_));
    const int64_t anchor = json::ReadInt(fields, "alignment", static_cast<int32_t>(alignment_));
    if (anchor >= 0 && anchor <= 8) alignment_ = static_cast<TextAnchor>(anchor);
    const int64_t h = json::ReadInt(fields, "horizontalOverflow", static_cast<int32_t>(horizontalOverflow_));
    if (h == 0 || h == 1) horizontalOverflow_ = static_cast<HorizontalWrapMode>(h);
    const int64_t v = json::ReadInt(fields, "verticalOverflow", static_cast<int32_t>(verticalOverflow_));
    if (v == 0 || v == 1) verticalOverflow_ = static_cast<VerticalWrapMode>(v);
    supportRichText_ = json::ReadBool(fields, "supportRichText", supportRichText_);
    bestFit_ = json::ReadBool(fields, "resizeTextForBestFit", bestFit_);
    bestFitMin_ = ClampSize(json::ReadInt(fields, "resizeTextMinSize", bestFitMin_));
    bestFitMax_ = ClampSize(json::ReadInt(fields, "resizeTextMaxSize", bestFitMax_));
    // "font" names a font asset of the loaded bundles (the prefab's own or a dependency).
    const std::string fontName = json::ReadString(fields, "font", "");
    if (fontName.empty()) return;
    if (auto found = AssetBundle::FindLoadedAsset<Font>(fontName))
        SetFont(std::move(found));
    else
        Debug::LogWarning("Text: font '" + fontName + "' is in no loaded bundle on '" + name() + "'");
}

}  // namespace engine
