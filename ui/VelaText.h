#pragma once
// The scripts' handle on a text widget: text, size, rich-text flag, alignment, font, preferred
// sizes, overflow modes and colour. Without a text widget the getters give "", 0, false,
// alignment 4 (middle centre), no font, 0 and white, and the setters do nothing. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace VelaUI {

class VelaText : public engine::Component {
public:
    static VelaText* Create(engine::GameObject* go);

    virtual void init();
    std::string text() const;
    void setText(const std::string& text);
    int32_t fontSize() const;
    void setFontSize(int32_t size);
    bool supportRichText() const;
    void setSupportRichText(bool on);
    int32_t alignment() const;
    // An anchor code 0..8; other codes are refused (logged).
    void setAlignment(int32_t anchor);
    engine::Font* font() const;
    void setFont(std::shared_ptr<engine::Font> font);
    float preferredWidth() const;
    float preferredHeight() const;
    int32_t horizontalOverflow() const;
    // 0 wrap, 1 overflow; other codes are refused (logged).
    void setHorizontalOverflow(int32_t mode);
    int32_t verticalOverflow() const;
    // 0 truncate, 1 overflow; other codes are refused (logged).
    void setVerticalOverflow(int32_t mode);
    engine::Color color() const;
    void setColor(engine::Color c);
    engine::Text* getTextComponent() const { return element_.get(); }

protected:
    void OnDestroy() override { element_.Reset(); }

private:
    engine::Ref<engine::Text> element_;  // _mElement
};

}  // namespace VelaUI
