/*
 * Forwards reads and writes to the engine scroll rect that init finds on the same object and keeps
 * in element_. The getters and setters here test that reference first, so before init or after
 * Dispose they give a default or do nothing. setEnabled alone remembers its argument in that
 * state, and init replays it. The mask and image are looked up lazily, on the first setEnabled
 * that reaches a scroll rect.
 */
#include "ui/VelaScrollRect.h"

#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/BasicControl.h"

namespace VelaUI {

VelaScrollRect* VelaScrollRect::Create(engine::GameObject* go) { return CreateControl<VelaScrollRect>(go); }

void VelaScrollRect::init() {
    element_ = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    if (isSetEnable_) {
        // Cleared before the replay: if no scroll rect was found, setEnabled parks the same state
        // and raises the flag again, and a later clear would lose it.
        isSetEnable_ = false;
        setEnabled(enable_);
    }
}

// A parked state does not show here: after setEnabled(true) without a scroll rect this still gives
// false.
bool VelaScrollRect::Enabled() const { return element_ && element_->enabled(); }

void VelaScrollRect::setEnabled(bool on) {
    engine::ScrollRect* s = element_.get();
    if (!s) {
        enable_ = on;
        isSetEnable_ = true;
        return;
    }
    s->SetEnabled(on);
    engine::GameObject* owner = s->gameObject();
    if (!mask_) mask_ = engine::Ref<engine::Mask>(owner->GetComponent<engine::Mask>());
    if (engine::Mask* m = mask_.get()) m->SetEnabled(on);
    // The alpha is written only on the call that finds the image, so a colour set on it afterwards
    // survives later toggling.
    if (!image_) {
        image_ = engine::Ref<engine::Image>(owner->GetComponent<engine::Image>());
        if (engine::Image* img = image_.get()) {
            engine::Color c = img->color();
            c.a = 0.05f;
            img->SetColor(c);
        }
    }
    if (engine::Image* img = image_.get()) img->SetEnabled(on);
}

int32_t VelaScrollRect::movementType() const {
    return element_ ? static_cast<int32_t>(element_->movementType()) : static_cast<int32_t>(engine::ScrollRect::MovementType::Clamped);
}

void VelaScrollRect::setMovementType(int32_t type) {
    engine::ScrollRect* s = element_.get();
    if (!s) return;
    // The cast to the enum is unchecked, so the range is tested first: 3 is logged and the old
    // type stays. Without a scroll rect nothing is logged.
    if (type < 0 || type > 2) {
        engine::Debug::LogWarning("VelaScrollRect.movementType: type " + std::to_string(type) + " outside 0..2");
        return;
    }
    s->SetMovementType(static_cast<engine::ScrollRect::MovementType>(type));
}

engine::RectTransform* VelaScrollRect::content() const { return element_ ? element_->content() : nullptr; }

void VelaScrollRect::setContent(engine::RectTransform* content) {
    if (auto* s = element_.get()) s->SetContent(content);
}

float VelaScrollRect::elasticity() const { return element_ ? element_->elasticity() : 0.0f; }

void VelaScrollRect::setElasticity(float v) {
    if (auto* s = element_.get()) s->SetElasticity(v);
}

bool VelaScrollRect::horizontal() const { return element_ && element_->horizontal(); }

void VelaScrollRect::setHorizontal(bool on) {
    if (auto* s = element_.get()) s->SetHorizontal(on);
}

bool VelaScrollRect::vertical() const { return element_ && element_->vertical(); }

void VelaScrollRect::setVertical(bool on) {
    if (auto* s = element_.get()) s->SetVertical(on);
}

bool VelaScrollRect::Inertia() const { return element_ && element_->inertia(); }

void VelaScrollRect::setInertia(bool on) {
    if (auto* s = element_.get()) s->SetInertia(on);
}

engine::Vector2 VelaScrollRect::normalizedPosition() const {
    return element_ ? element_->normalizedPosition() : engine::Vector2(1, 1);
}

void VelaScrollRect::setNormalizedPosition(engine::Vector2 p) {
    if (auto* s = element_.get()) s->SetNormalizedPosition(p);
}

float VelaScrollRect::verticalNormalizedPosition() const { return element_ ? element_->verticalNormalizedPosition() : 0.0f; }

void VelaScrollRect::setVerticalNormalizedPosition(float v) {
    if (auto* s = element_.get()) s->SetVerticalNormalizedPosition(v);
}

void VelaScrollRect::onEndDrag(engine::PointerEventData* e) {
    engine::ScrollRect* s = element_.get();
    if (!s || !e) return;
    s->OnEndDrag(*e);
}

void VelaScrollRect::Dispose() {
    // Dropping the parked state keeps a later init from applying it.
    isSetEnable_ = false;
    enable_ = false;
    mask_.Reset();
    image_.Reset();
    element_.Reset();
}

}  // namespace VelaUI
