#pragma once
// The name parts: a text mesh with a black drop-shadow copy, shown without its colour and size
// tags, measured from the font's advances at its size (x 0.01 billboard units per font pixel),
// coloured by the scripts (blinking between their colour and the template's every 100 ms on
// request), and switched to the "_main" shader variant on request. Height 0.3; width 0.3 until
// the template has arrived, then the shown text's (0.4 until a text is shown).
//
// NamePart (kind Name or the kind given, template "nametitle"): the default text is the role
// record's Name. PlayerNamePart: after the set-up the object's activation follows the wanted
// one again, so an empty name does not hide it. GuildPart ("GuildTitle") and SceneTitlePart
// ("scenetitle"): no default text, not visible while the text is empty; a guild text also asks
// for a re-arrangement. DropNamePart ("DropNameTitle"): not visible while the text is empty.
//
// The blink timer reaches the part weakly and is removed on every path that ends the part; a
// tick of another timer id is ignored. Main thread.
#include <cstdint>
#include <string>

#include "platform/engine/math/Color.h"
#include "presentation/billboard/BasePart.h"

namespace engine {
class Font;
class Renderer;
class TextMesh;
}  // namespace engine

class NamePart : public BasePart {
public:
    static constexpr float kHeight = 0.3f;
    static constexpr float kWidthBeforeSetUp = 0.3f;
    static constexpr int32_t kBlinkMillis = 100;

    std::string AbsRes() const override { return "nametitle"; }
    float Height() override { return kHeight; }
    float Width() override { return _isinitilize ? _width : kWidthBeforeSetUp; }
    void initilize() override;
    void Dispose() override;
    void setColor(const std::string& s) override;
    void setColorByHex(const std::string& s) override;
    void setSize(int32_t size) override;
    void setAni(bool isPlay) override;
    void changeShader() override;
    void setMask() override;
    void set(const std::string& s) override;

    // The sum of the font's advances of the text's characters at the size.
    virtual float getTextLen(const engine::Font* font, int32_t fontSize, const std::string& text) const;
    virtual std::string getDefult();
    // Shows the text without its colour and size tags and measures it; an empty text does
    // nothing.
    virtual void changeName(const std::string& text);

    // The text without the colour and size tags.
    static std::string StripTags(const std::string& text);

    const std::string& Name() const { return _name; }
    engine::TextMesh* TextMesh() const { return tm.get(); }
    engine::TextMesh* ShadowText() const { return shadowTM.get(); }
    engine::Color ScriptColor() const { return acolor; }
    int32_t BlinkTimer() const { return aniTimer; }
    bool ShaderChangeWaiting() const { return changeShaderFlag; }
    // One blink step: the timer's id must be the current one.
    void onBlink(int32_t timerId, int32_t unused);

protected:
    friend class BasePart;
    NamePart(BaseBillboardWidget* widget, BillboardType ptype = BillboardType::Name) : BasePart(widget, ptype) {}
    void playAni();
    void stopAni();

    std::string _name;
    float _width = 0.4f;
    int32_t _size = 28;
    engine::Ref<engine::TextMesh> tm;
    engine::Ref<engine::Renderer> render;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::TextMesh> shadowTM;
    engine::Color scolor = engine::Color::white();
    engine::Color acolor = engine::Color::white();
    int32_t aniTimer = -1;
    bool isPlayAni = false;
    bool _isDispose = false;
    bool changeShaderFlag = false;
};

class PlayerNamePart : public NamePart {
public:
    void initilize() override;

protected:
    friend class BasePart;
    explicit PlayerNamePart(BaseBillboardWidget* widget) : NamePart(widget, BillboardType::Name) {}
};

class GuildPart : public NamePart {
public:
    std::string AbsRes() const override { return "GuildTitle"; }
    std::string getDefult() override { return _name; }
    bool isVisible() override { return !_name.empty() && NamePart::isVisible(); }
    void set(const std::string& s) override;

protected:
    friend class BasePart;
    explicit GuildPart(BaseBillboardWidget* widget) : NamePart(widget, BillboardType::Guild) {}
};

class SceneTitlePart : public NamePart {
public:
    std::string AbsRes() const override { return "scenetitle"; }
    std::string getDefult() override { return _name; }
    bool isVisible() override { return !_name.empty() && NamePart::isVisible(); }

protected:
    friend class BasePart;
    explicit SceneTitlePart(BaseBillboardWidget* widget) : NamePart(widget, BillboardType::SceneTitle) {}
};

class DropNamePart : public NamePart {
public:
    std::string AbsRes() const override { return "DropNameTitle"; }
    bool isVisible() override { return !_name.empty() && NamePart::isVisible(); }

protected:
    friend class BasePart;
    explicit DropNamePart(BaseBillboardWidget* widget) : NamePart(widget, BillboardType::Name) {}
};
