#pragma once
// A text with clickable links. Links are written in the text as
//     <a href=name>shown text</a>        (the name may also be quoted: href="name" or 'name')
// The markup is not shown and not measured: the display text keeps only the shown text, and
// the preferred sizes, wrapping and alignment are those of a Text showing it. A link's region
// is the boxes of its shown glyphs, one box per line it spans (glyphs cut off by truncation
// have none). A pointer click (any button) that lands inside a region raises onLinkClick with
// the link's name; a click elsewhere on the text raises nothing. An opening tag without its
// closing "</a>", or without a '>', is shown as written. Links do not nest: the first "</a>"
// closes the link. With supportRichText the rich tags inside and between links are hidden as
// a Text hides them.
//
// quadMaterial is the material of inline quads (pictures in the text); none by default, and
// it can be set back to none. Main thread.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class HyperText : public Text, public IPointerClickHandler {
public:
    struct Link {
        std::string name;
        size_t begin = 0, end = 0;  // bytes of the display text
        std::vector<Rect> boxes;    // local space, one per line
    };

    // Raised with the clicked link's name.
    UIEvent<const std::string&> onLinkClick;

    const std::shared_ptr<Material>& quadMaterial() const { return quadMaterial_; }
    void SetQuadMaterial(std::shared_ptr<Material> material) { quadMaterial_ = std::move(material); }

    std::string DisplayText() const override;
    // The links with their regions in the current layout.
    std::vector<Link> links() const;
    // The link whose region holds the local point; null when none does.
    const Link* LinkAt(const std::vector<Link>& links, Vector2 localPoint) const;

    void OnPointerClick(PointerEventData& e) override;

    // Splits a text into its display form and its links (names and byte ranges in display,
    // in text order, not overlapping; no boxes yet). richText hides the rich tags as well.
    static std::vector<Link> ParseLinks(std::string_view source, bool richText, std::string& display);

private:
    std::shared_ptr<Material> quadMaterial_;
};

}  // namespace engine
