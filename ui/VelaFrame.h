#pragma once
// A frame animation over the images of an object: the object's own image shows the sprite of
// each image in turn (own first, then the children's), changing every fSep seconds of frame
// time. On wake the child images' objects are hidden; on start the current frame plays.
// Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace engine {
class Image;
}

namespace VelaUI {

class VelaFrame : public engine::Component {
public:
    float fSep = 0.05f;  // seconds per frame

    // The own image takes image i's sprite and its native size. Returns 0 when i is not a
    // frame (negative or at least FrameCount) or there is no own image, doing nothing; else 1.
    int32_t Play(int32_t i);
    float showerWidth() const;
    float showerHeight() const;
    float fillAmount() const;
    void SetFillAmount(float amount);
    int32_t FrameCount() const { return static_cast<int32_t>(images_.size()); }
    int32_t curFrame() const { return curFrame_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::Image>> images_;
    engine::Ref<engine::Image> frame_;
    float fDelta_ = 0;
    bool isWork_ = false;
    int32_t count_ = 0;
    int32_t curFrame_ = 0;
};

}  // namespace VelaUI
