/*
 * Plays a flipbook by copying sprites from a list of images onto the object's own image. Awake
 * gathers the list, Update counts frame time, and Play does the copying and remembers the
 * position.
 */
#include "ui/VelaFrame.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace VelaUI {

void VelaFrame::Awake() {
    for (engine::Image* img : gameObject()->GetComponentsInChildren<engine::Image>(true))
        images_.emplace_back(img);
    frame_ = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    // Index 0 is skipped as the own image, and the object test keeps this object active should a
    // later entry also sit on it.
    for (size_t i = 1; i < images_.size(); ++i)
        if (images_[i] && images_[i]->gameObject() != gameObject()) images_[i]->gameObject()->SetActive(false);
    count_ = transform()->childCount();
    isWork_ = true;
}

void VelaFrame::Start() { Play(curFrame_); }

int32_t VelaFrame::Play(int32_t i) {
    if (i < 0 || i >= FrameCount() || !frame_) return 0;
    // Stored before the source check, so Update moves past a frame whose image is gone instead of
    // retrying it.
    curFrame_ = i;
    engine::Image* source = images_[static_cast<size_t>(i)].get();
    if (!source) return 0;
    frame_->SetSprite(source->sprite());
    frame_->SetNativeSize();
    return 1;
}

void VelaFrame::Update() {
    if (!isWork_ || FrameCount() == 0) return;
    fDelta_ += engine::Time::deltaTime();
    if (fDelta_ > fSep) {
        // Reset to zero rather than reduced by fSep, so one update advances at most one frame and
        // the excess is dropped. With fSep 0.05 and updates of 0.03 s, the sum reaches 0.06 and
        // the frame changes every second update.
        fDelta_ = 0;
        Play((curFrame_ + 1) % FrameCount());
    }
}

float VelaFrame::showerWidth() const {
    auto* rect = frame_ ? frame_->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

float VelaFrame::showerHeight() const {
    auto* rect = frame_ ? frame_->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

float VelaFrame::fillAmount() const { return frame_ ? frame_->fillAmount() : 0.0f; }

void VelaFrame::SetFillAmount(float amount) {
    if (frame_) frame_->SetFillAmount(amount);
}

}  // namespace VelaUI
