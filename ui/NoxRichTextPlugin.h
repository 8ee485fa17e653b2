#pragma once
// The rich-text plug-in: the rich text control's view of a hypertext label on an object. Until
// Init found the label every member does nothing and the getters answer "", 0 and null. A
// clicked link's name reaches the registered handler as text only; nothing here opens it or
// runs it. A handler that throws is logged and swallowed. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/scene/Object.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/Outline.h"
#include "resources/maps/IRichTextPlugin.h"

namespace Ext::UI::RichText {

class NoxRichTextPlugin : public VelaCommon::UI::Interface::IRichTextPlugin {
public:
    ~NoxRichTextPlugin() override { Release(); }

    // Takes obj's hypertext label, makes it a raycast target and listens to its link clicks.
    // A null object leaves the plug-in uninitialised; an object without a label logs
    // "can't have HyperText obj Name=<name>" and leaves it uninitialised.
    void Init(engine::GameObject* obj) override;
    void RegisterLinkHandle(std::function<void(const std::string&)> cb) override;
    void SetText(const std::string& text) override;
    std::string GetText() override;
    float GetPreferredHeight() override;
    float GetPreferredWidth() override;
    // The size delta of the label's rect transform.
    float GetWidth() override;
    float GetHeight() override;
    // The object's text widget, looked up once.
    engine::Text* GetTextComponent() override;
    void SetSize(float width, float height) override;
    void SetAlignment(engine::TextAnchor anchor) override;
    void SetHorizontalWrapMode(engine::HorizontalWrapMode mode) override;
    void SetVerticalWrapMode(engine::VerticalWrapMode mode) override;
    // The inline quad material: the face (animated) or static quad material, or none.
    void SetIsFaceMat(bool on) override;
    void SetIsStaticeMat(bool on) override;
    // Finds or adds an outline effect on the label's object (once) and sets its colour.
    void SetOutLineColor(engine::Color color) override;
    // Stops listening and forgets the label, its text widget and its outline.
    void Release() override;

    bool isInit() const { return _isInit && source_.get(); }

private:
    engine::HyperText* Source() const { return _isInit ? source_.get() : nullptr; }
    void OnLink(const std::string& name) const;

    std::function<void(const std::string&)> linkHandle_;
    engine::Ref<engine::HyperText> source_;
    engine::Ref<engine::Text> text_;
    bool textLooked_ = false;
    engine::Ref<engine::Outline> outline_;
    int64_t listenerId_ = 0;
    bool _isInit = false;
};

}  // namespace Ext::UI::RichText
