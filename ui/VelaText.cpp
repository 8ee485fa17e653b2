/*
 * Forwards text properties between scripts and the engine text component that init stores in
 * element_. Enumerations cross as plain integers, so the setters for alignment and overflow check
 * the range before casting, while the other setters pass their value on as it is. Nothing is
 * remembered without a component: a value set before init is lost.
 */
#include "ui/VelaText.h"

#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "ui/BasicControl.h"

namespace VelaUI {

VelaText* VelaText::Create(engine::GameObject* go) { return CreateControl<VelaText>(go); }

void VelaText::init() { element_ = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

std::string VelaText::text() const { return element_ ? element_->text() : std::string(); }

void VelaText::setText(const std::string& text) {
    if (engine::Text* t = element_.get()) t->SetText(text);
}

int32_t VelaText::fontSize() const { return element_ ? element_->fontSize() : 0; }

void VelaText::setFontSize(int32_t size) {
    if (engine::Text* t = element_.get()) t->SetFontSize(size);
}

bool VelaText::supportRichText() const { return element_ && element_->supportRichText(); }

void VelaText::setSupportRichText(bool on) {
    if (engine::Text* t = element_.get()) t->SetSupportRichText(on);
}

// The fallback is the enum's own middle-centre value, not 0, which would be a different anchor.
int32_t VelaText::alignment() const {
    return element_ ? static_cast<int32_t>(element_->alignment()) : static_cast<int32_t>(engine::TextAnchor::MiddleCenter);
}

void VelaText::setAlignment(int32_t anchor) {
    engine::Text* t = element_.get();
    if (!t) return;
    // Both ends are accepted: 0 and 8 go through, while -1 and 9 are logged and leave the
    // alignment alone. The component is tested first, so a bad code without one passes silently.
    if (anchor < 0 || anchor > 8) {
        engine::Debug::LogWarning("VelaText.alignment: anchor " + std::to_string(anchor) + " outside 0..8");
        return;
    }
    t->SetAlignment(static_cast<engine::TextAnchor>(anchor));
}

// The pointer is borrowed: the temporary shared_ptr ends with this call, so the caller must not
// delete it or count on it outliving the component's font.
engine::Font* VelaText::font() const { return element_ ? element_->font().get() : nullptr; }

void VelaText::setFont(std::shared_ptr<engine::Font> font) {
    if (engine::Text* t = element_.get()) t->SetFont(std::move(font));
}

float VelaText::preferredWidth() const { return element_ ? element_->preferredWidth() : 0.0f; }

float VelaText::preferredHeight() const { return element_ ? element_->preferredHeight() : 0.0f; }

int32_t VelaText::horizontalOverflow() const { return element_ ? static_cast<int32_t>(element_->horizontalOverflow()) : 0; }

void VelaText::setHorizontalOverflow(int32_t mode) {
    engine::Text* t = element_.get();
    if (!t) return;
    // There are two modes, so 2 is the first code refused; the cast below would accept it
    // unchecked.
    if (mode < 0 || mode > 1) {
        engine::Debug::LogWarning("VelaText.horizontalOverflow: mode " + std::to_string(mode) + " outside 0..1");
        return;
    }
    t->SetHorizontalOverflow(static_cast<engine::HorizontalWrapMode>(mode));
}

int32_t VelaText::verticalOverflow() const { return element_ ? static_cast<int32_t>(element_->verticalOverflow()) : 0; }

void VelaText::setVerticalOverflow(int32_t mode) {
    engine::Text* t = element_.get();
    if (!t) return;
    // Same rule as for the horizontal mode, but cast to a separate enum, so the two ranges are
    // kept apart.
    if (mode < 0 || mode > 1) {
        engine::Debug::LogWarning("VelaText.verticalOverflow: mode " + std::to_string(mode) + " outside 0..1");
        return;
    }
    t->SetVerticalOverflow(static_cast<engine::VerticalWrapMode>(mode));
}

engine::Color VelaText::color() const { return element_ ? element_->color() : engine::Color(1, 1, 1, 1); }

void VelaText::setColor(engine::Color c) {
    if (engine::Text* t = element_.get()) t->SetColor(c);
}

}  // namespace VelaUI
