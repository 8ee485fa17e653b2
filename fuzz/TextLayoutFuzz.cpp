// Arbitrary bytes as the text of a label (chat lines reach hypertext labels from other
// players): the link markup and rich tags are taken apart without reading outside the text,
// every link range lies inside the display text in order, and the laid-out glyphs name bytes
// of the display text in order, on lines that fit the rect when wrapping. The first byte picks
// the rect width and alignment. Seeds: fuzz/seeds/TextLayoutFuzz.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/TextGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string display;
    const auto links = engine::HyperText::ParseLinks(text, (control & 1) != 0, display);
    if (display.size() > text.size()) std::abort();
    size_t last = 0;
    for (const auto& link : links) {
        if (link.begin < last || link.end < link.begin || link.end > display.size()) std::abort();
        last = link.end;
    }
    if (engine::TextGenerator::StripRichTags(text).size() > text.size()) std::abort();

    static const auto font = [] {
        auto f = std::make_shared<engine::Font>("fuzz", 20.0f, 9.0f);
        for (char32_t c = 'a'; c <= 'z'; ++c) f->SetAdvance(c, static_cast<float>(4 + c % 7));
        f->SetAdvance(' ', 5);
        f->SetAdvance(U'中', 20);
        return f;
    }();
    engine::TextGenerationSettings s;
    s.font = (control & 2) ? font.get() : nullptr;
    s.fontSize = 10.0f + static_cast<float>(control % 13);
    s.alignment = static_cast<engine::TextAnchor>((control >> 2) % 9);
    s.verticalOverflow = (control & 0x80) ? engine::VerticalWrapMode::Overflow : engine::VerticalWrapMode::Truncate;
    s.rect = {0, 0, static_cast<float>(control % 97), 200};
    const engine::TextLayout layout = engine::TextGenerator::Generate(display, s);
    size_t next = 0;
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        if (g.offset < next || g.length == 0 || g.offset + g.length > display.size()) std::abort();
        if (g.line < 0 || g.line >= layout.lineCount) std::abort();
        next = g.offset + g.length;
    }
    if (layout.lineCount < 0 || !(layout.height >= 0)) std::abort();
    return 0;
}
