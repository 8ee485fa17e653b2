#pragma once
// Frame-by-frame animation from a list of sprites, stepped in the physics step: after more than
// 1 / FPS seconds the next frame (the previous one when not Foward) is shown, wrapping at both
// ends; the time left over is dropped. An FPS of 0 or below holds the frame shown. A frame is
// shown on the UI image of the object, or else on its sprite renderer. Disabling restores the
// image colour taken when the component was created and shows frame 0. Main thread.
//
// Description fields: "SpriteFrames" (list of SpriteAssetInfor descriptions), "FPS", "IsPlaying",
// "Foward".
#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Image.h"
#include "world/scripts/SpriteSheetRecords.h"

class SpriteAnimation : public engine::Component {
public:
    std::vector<SpriteAssetInfor> SpriteFrames;
    float FPS = 30;
    bool IsPlaying = true;
    bool Foward = true;
    int32_t mCurFrame = 0;
    float mDelta = 0;
    engine::Color orgColor = engine::Color::white();
    engine::Ref<engine::Image> ImageSource;

    // Playing forward.
    void Play();
    void Pause();
    void Resume();
    // Frame 0 shown, not playing.
    void Stop();
    // Frame 0 shown, playing forward.
    void Rewind();
    // Shows entry index; an index below 0 or at or past the end, or a missing list, changes nothing.
    void SetSprite(int32_t index);
    // The number of frames; -1 without a list.
    int32_t FrameCount() const { return SpriteFrames.empty() ? -1 : static_cast<int32_t>(SpriteFrames.size()); }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void NextFrame();
    void PreFrame();
};
