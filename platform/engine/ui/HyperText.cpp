// Links are found in the source text and given as byte ranges of the display text, so the
// layout (done by Text on the display text) needs no knowledge of links: a link's boxes are
// the placed glyphs whose offsets fall in its range. Nothing is cached: a click, a rebuild or
// a call to links() parses and lays out the current text again, which keeps the regions right
// after any change of text, size, font or alignment.
#include "platform/engine/ui/HyperText.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
constexpr std::string_view kOpen = "<a href=";
constexpr std::string_view kClose = "</a>";
}  // namespace

std::vector<HyperText::Link> HyperText::ParseLinks(std::string_view source, bool richText, std::string& display) {
    auto shown = [richText](std::string_view part) {
        return richText ? TextGenerator::StripRichTags(part) : std::string(part);
    };
    std::vector<Link> links;
    display.clear();
    size_t at = 0;
    while (at < source.size()) {
        const size_t open = source.find(kOpen, at);
        const size_t nameStart = open == std::string::npos ? open : open + kOpen.size();
        const size_t tagEnd = open == std::string::npos ? open : source.find('>', nameStart);
        const size_t close = tagEnd == std::string::npos ? tagEnd : source.find(kClose, tagEnd + 1);
        if (close == std::string::npos) break;  // no complete link ahead: the rest is plain text
        std::string name(source.substr(nameStart, tagEnd - nameStart));
        if (name.find('<') != std::string::npos) {  // this opening tag never ends: it is text
            display += shown(source.substr(at, nameStart - at));
            at = nameStart;
            continue;
        }
        display += shown(source.substr(at, open - at));
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        Link link;
        link.name = std::move(name);
        link.begin = display.size();
        display += shown(source.substr(tagEnd + 1, close - tagEnd - 1));
        link.end = display.size();
        links.push_back(std::move(link));
        at = close + kClose.size();
    }
    if (at < source.size()) display += shown(source.substr(at));
    return links;
}

std::string HyperText::DisplayText() const {
    std::string display;
    ParseLinks(text(), supportRichText(), display);
    return display;
}

std::vector<HyperText::Link> HyperText::links() const {
    std::string display;
    std::vector<Link> links = ParseLinks(text(), supportRichText(), display);
    const TextLayout layout = Layout();
    for (Link& link : links) {
        int32_t line = -1;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.offset < link.begin || g.offset >= link.end) continue;
            if (g.line != line) {
                link.boxes.push_back(g.rect);
                line = g.line;
                continue;
            }
            Rect& box = link.boxes.back();
            box = Rect::MinMaxRect(std::min(box.xMin(), g.rect.xMin()), std::min(box.yMin(), g.rect.yMin()),
                                   std::max(box.xMax(), g.rect.xMax()), std::max(box.yMax(), g.rect.yMax()));
        }
    }
    return links;
}

const HyperText::Link* HyperText::LinkAt(const std::vector<Link>& links, Vector2 localPoint) const {
    for (const Link& link : links)
        for (const Rect& box : link.boxes)
            if (box.Contains(localPoint)) return &link;
    return nullptr;
}

void HyperText::OnPointerClick(PointerEventData& e) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), e.position, local)) return;
    const std::vector<Link> all = links();
    if (const Link* link = LinkAt(all, local)) {
        const std::string name = link->name;  // the listeners may change the text
        onLinkClick.Invoke(name);
    }
}

}  // namespace engine
