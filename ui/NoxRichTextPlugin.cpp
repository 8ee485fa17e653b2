/*
 * Gives access to a hypertext label's text, size, layout, materials and outline, and passes its
 * link clicks to one handler. Init binds the label, and Release undoes the binding. In between,
 * the members reach the label through Source(), which turns null when the label is destroyed, so
 * they check it on each call. The text widget and outline are looked up on first need and
 * remembered until Release.
 */
#include "ui/NoxRichTextPlugin.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/maps/RichTextMatHelper.h"

namespace Ext::UI::RichText {

void NoxRichTextPlugin::Init(engine::GameObject* obj) {
    // Drops an earlier label first; otherwise its listener would stay registered and the cached
    // widget and outline would belong to the wrong object.
    Release();
    if (!obj) return;
    engine::HyperText* label = obj->GetComponent<engine::HyperText>();
    if (!label) {
        engine::Debug::LogError("can't have HyperText obj Name=" + obj->name());
        return;
    }
    source_ = engine::Ref<engine::HyperText>(label);
    label->SetRaycastTarget(true);
    // The lambda holds a bare this, so the listener must be removed before the plug-in dies; the
    // destructor does it through Release. For the same reason the plug-in must stay at one
    // address.
    listenerId_ = label->onLinkClick.AddListener([this](const std::string& name) { OnLink(name); });
    _isInit = true;
}

void NoxRichTextPlugin::OnLink(const std::string& name) const {
    if (!linkHandle_) return;
    // A copy: the handler may register another one, or release the plug-in, while it runs.
    const std::function<void(const std::string&)> handle = linkHandle_;
    // Both handlers are needed, as C++ can throw types not derived from std::exception, which
    // would otherwise pass into the label's click event.
    try {
        handle(name);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    } catch (...) {
        engine::Debug::LogException("a rich-text link handler threw a non-standard exception");
    }
}

// A handler given before Init is dropped, and a later Init clears the old one, so register after
// Init. A new handler replaces the previous one.
void NoxRichTextPlugin::RegisterLinkHandle(std::function<void(const std::string&)> cb) {
    if (Source()) linkHandle_ = std::move(cb);
}

void NoxRichTextPlugin::SetText(const std::string& text) {
    if (engine::HyperText* label = Source()) label->SetText(text);
}

std::string NoxRichTextPlugin::GetText() {
    engine::HyperText* label = Source();
    return label ? label->text() : std::string();
}

float NoxRichTextPlugin::GetPreferredHeight() {
    engine::HyperText* label = Source();
    return label ? label->preferredHeight() : 0.f;
}

float NoxRichTextPlugin::GetPreferredWidth() {
    engine::HyperText* label = Source();
    return label ? label->preferredWidth() : 0.f;
}

// Reads the same size delta that SetSize writes, whereas GetPreferredWidth asks the label.
float NoxRichTextPlugin::GetWidth() {
    engine::HyperText* label = Source();
    engine::RectTransform* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta().x : 0.f;
}

float NoxRichTextPlugin::GetHeight() {
    engine::HyperText* label = Source();
    engine::RectTransform* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta().y : 0.f;
}

engine::Text* NoxRichTextPlugin::GetTextComponent() {
    engine::HyperText* label = Source();
    if (!label) return nullptr;
    // The flag tells "not looked yet" from "looked and found none", which are both null in text_.
    // A widget added after a failed lookup is seen only after Release and a new Init.
    if (!textLooked_) {
        text_ = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
        textLooked_ = true;
    }
    return text_.get();
}

void NoxRichTextPlugin::SetSize(float width, float height) {
    engine::HyperText* label = Source();
    if (engine::RectTransform* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({width, height});
}

void NoxRichTextPlugin::SetAlignment(engine::TextAnchor anchor) {
    if (engine::HyperText* label = Source()) label->SetAlignment(anchor);
}

void NoxRichTextPlugin::SetHorizontalWrapMode(engine::HorizontalWrapMode mode) {
    if (engine::HyperText* label = Source()) label->SetHorizontalOverflow(mode);
}

void NoxRichTextPlugin::SetVerticalWrapMode(engine::VerticalWrapMode mode) {
    if (engine::HyperText* label = Source()) label->SetVerticalOverflow(mode);
}

// Shares one material slot with SetIsStaticeMat, so the last call wins: switching either off
// clears the slot, whichever of them filled it.
void NoxRichTextPlugin::SetIsFaceMat(bool on) {
    if (engine::HyperText* label = Source()) label->SetQuadMaterial(on ? RichTextMatHelper::QuadMat() : nullptr);
}

void NoxRichTextPlugin::SetIsStaticeMat(bool on) {
    if (engine::HyperText* label = Source())
        label->SetQuadMaterial(on ? RichTextMatHelper::StaticQuadMat() : nullptr);
}

void NoxRichTextPlugin::SetOutLineColor(engine::Color color) {
    engine::HyperText* label = Source();
    if (!label) return;
    // Also true when the remembered outline has been destroyed; it is then looked up or added
    // again.
    if (!outline_.get()) {
        engine::Outline* outline = label->GetComponent<engine::Outline>();
        if (!outline) outline = label->gameObject()->AddComponent<engine::Outline>();
        outline_ = engine::Ref<engine::Outline>(outline);
    }
    if (engine::Outline* outline = outline_.get()) outline->SetEffectColor(color);
}

// May run repeatedly: from Init, from a caller and from the destructor. The listener is removed
// while source_ still names the label. The outline component and the raycast setting stay on the
// object.
void NoxRichTextPlugin::Release() {
    if (_isInit) {
        if (engine::HyperText* label = source_.get()) label->onLinkClick.RemoveListener(listenerId_);
        linkHandle_ = nullptr;
        source_ = {};
    }
    listenerId_ = 0;
    text_ = {};
    textLooked_ = false;
    outline_ = {};
    _isInit = false;
}

}  // namespace Ext::UI::RichText
