#pragma once
// The Lua-facing rich-text control: a text with clickable links and inline face pictures. It
// forwards to the rich-text plug-in the plug-in factory makes for its object, relays link
// clicks to one handler, and breaks chat texts into lines of a pixel width
// (InsertTextReturnFlag). Without a factory, or on an object without a hypertext label,
// every member does nothing and the getters answer "", 0 and null. Main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/TextGenerator.h"
#include "resources/maps/IRichTextPlugin.h"

struct lua_State;

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace VelaUI {

class VelaRichText : public engine::Component {
public:
    // The control on obj (added when missing), initialised; null for a null object.
    static VelaRichText* create(engine::GameObject* obj);

    // Asks the factory for the plug-in of this object (dropping one held before) and registers
    // the link relay with it.
    void init();
    std::string text();
    void SetText(const std::string& value);
    float getPreferredHeight();
    float getPreferredWidth();
    float getWidth();
    float getHeight();
    engine::Text* getTextComponent();
    void setSize(float width, float height);
    void setAlignment(engine::TextAnchor anchor);
    void SetHorizontalWrapMode(engine::HorizontalWrapMode mode);
    void SetVerticalWrapMode(engine::VerticalWrapMode mode);
    void setIsFaceMat(bool on);
    void setIsStaticeMat(bool on);
    void SetOutLineColor(engine::Color color);
    // handler(link name) for each link clicked; an empty handler clears it. A handler that
    // throws is logged and swallowed.
    void registerLinkHandle(std::function<void(const std::string&)> handler);
    // Releases the plug-in and forgets it, the line list and the link handler. Runs again on
    // destroy; a second call does nothing.
    void release();

    // str broken into lines no wider than lineWidth pixels, joined with "\n". A face code
    // ("[", two ideographs U+4E00..U+9FA5, "]") is one picture faceSize wide and is never cut;
    // every other code point is its font advance at the text widget's font size (0 for one the
    // font lacks). A line is cut before the character that takes its width strictly past
    // lineWidth, so a first character wider than the line leaves an empty first line. Cuts lie
    // between code points. "" without a text widget or for an empty str.
    std::string InsertTextReturnFlag(int32_t faceSize, int32_t lineWidth, std::string_view str);

    // The line breaking itself, over a font at a size (null font: every character advances 0).
    // Appends the byte offsets where lines start after the first to cuts (cleared first).
    static void BreakLines(const engine::Font* font, int32_t fontSize, int32_t faceSize, int32_t lineWidth,
                           std::string_view str, std::vector<size_t>& cuts);
    // The length in bytes of the face code at str[pos], or 0 when none starts there.
    static size_t FaceCodeAt(std::string_view str, size_t pos);

    // Registers "VelaUI.VelaRichText".
    static void Bind(lua_State* L);

protected:
    void OnDestroy() override { release(); }

private:
    void OnLink(const std::string& name) const;

    std::function<void(const std::string&)> _linkHandle;
    std::unique_ptr<VelaCommon::UI::Interface::IRichTextPlugin> _srouce;
    // The line starts of the last InsertTextReturnFlag, kept so a chat list that breaks many
    // lines reuses one buffer.
    std::vector<size_t> _stringSplits;
};

}  // namespace VelaUI
