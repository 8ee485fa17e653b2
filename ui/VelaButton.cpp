/*
 * Switches a button's widget, image tint and pointer listener together. The button and image are
 * taken in init, the listener only when tryBtnEnable first needs it, and each use checks its Ref.
 */
#include "ui/VelaButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "ui/BasicControl.h"
#include "ui/EventListener.h"

namespace VelaUI {

VelaButton* VelaButton::Create(engine::GameObject* go) { return CreateControl<VelaButton>(go); }

void VelaButton::init() {
    btn_ = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    img_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void VelaButton::setColor(float r, float g, float b, float a) {
    if (engine::Image* img = img_.get()) img->SetColor({r, g, b, a});
}

void VelaButton::tryBtnEnable(bool isEnable) {
    // Replaces any colour given through setColor; enabling again gives white, not the earlier
    // colour.
    if (engine::Image* img = img_.get()) img->SetColor(isEnable ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    if (engine::Button* btn = btn_.get()) btn->SetEnabled(isEnable);
    // Looking it up here finds a listener added after init.
    if (!event_ && gameObject() && !gameObject()->IsDestroyed())
        event_ = engine::Ref<EventListener>(GetComponent<EventListener>());
    if (EventListener* listener = event_.get()) listener->SetEnabled(isEnable);
}

void VelaButton::drawType(int32_t dtype) {
    engine::Image* img = img_.get();
    if (!img) return;
    // Checked before the cast, which would let any number through as a type.
    if (dtype < 0 || dtype > 3) {
        engine::Debug::LogWarning("VelaButton.drawType: image type " + std::to_string(dtype) + " outside 0..3");
        return;
    }
    img->SetType(static_cast<engine::Image::Type>(dtype));
}

// Drops the references only; the widgets keep their colour and enabled state. Button and image
// stay unheld until init runs again.
void VelaButton::Dispose() {
    btn_.Reset();
    img_.Reset();
    event_.Reset();
}

}  // namespace VelaUI
