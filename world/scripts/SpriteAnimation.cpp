/*
 * Steps through a list of sprites on the fixed update and shows each on the UI image, or on the
 * sprite renderer when there is no image. FixedUpdate picks NextFrame or PreFrame by direction,
 * and both end in SetSprite, as do Stop, Rewind and OnDisable. Awake has to run first, since it
 * finds the image and saves the colour that OnDisable puts back.
 */
#include "world/scripts/SpriteAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/render/SpriteRenderer.h"

void SpriteAnimation::Awake() {
    engine::Image* image = GetComponent<engine::Image>();
    ImageSource = image;
    if (image) orgColor = image->color();
}

void SpriteAnimation::Start() {
    IsPlaying = true;
    Foward = true;
}

void SpriteAnimation::FixedUpdate() {
    // The FPS check also keeps the division below from dividing by zero.
    if (!IsPlaying || SpriteFrames.empty() || FPS <= 0) return;
    mDelta += engine::Time::fixedDeltaTime();
    if (mDelta > 1.0f / FPS) {
        // Time past the interval is dropped, so a frame lasts whole fixed steps: at FPS 30 and
        // steps of 0.02 s it changes every second step, after 0.04 s.
        mDelta = 0;
        if (Foward) NextFrame();
        else PreFrame();
    }
}

void SpriteAnimation::NextFrame() {
    ++mCurFrame;
    if (mCurFrame >= static_cast<int32_t>(SpriteFrames.size())) mCurFrame = 0;
    SetSprite(mCurFrame);
}

void SpriteAnimation::PreFrame() {
    --mCurFrame;
    // Wraps to the last entry: with 4 sprites, 0 goes to -1 and then to 3.
    if (mCurFrame < 0) mCurFrame = static_cast<int32_t>(SpriteFrames.size()) - 1;
    SetSprite(mCurFrame);
}

void SpriteAnimation::SetSprite(int32_t index) {
    // This check lets Stop, Rewind and OnDisable ask for entry 0 even when the list is empty.
    if (index < 0 || index >= static_cast<int32_t>(SpriteFrames.size())) return;
    const auto& sprite = SpriteFrames[static_cast<size_t>(index)].sprite;
    if (engine::Image* image = ImageSource.get()) image->SetSprite(sprite);
    else if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void SpriteAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void SpriteAnimation::Pause() { IsPlaying = false; }

// Unlike Play, keeps the direction; the frame and the time gathered so far also stay.
void SpriteAnimation::Resume() { IsPlaying = true; }

void SpriteAnimation::Stop() {
    IsPlaying = false;
    mCurFrame = 0;
    SetSprite(0);
}

void SpriteAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    Play();
}

void SpriteAnimation::OnDisable() {
    if (engine::Image* image = ImageSource.get()) image->SetColor(orgColor);
    // Only the picture goes back to the first entry; mCurFrame stays, so playing later goes on
    // from where it was.
    SetSprite(0);
}

void SpriteAnimation::OnDeserialize(const engine::json::Value& fields) {
    const engine::json::Value& frames = engine::json::Member(fields, "SpriteFrames");
    // An array replaces the whole list, even an empty one; anything else keeps the present
    // sprites.
    if (frames.is_array()) {
        SpriteFrames.clear();
        for (const engine::json::Value& entry : frames) SpriteFrames.push_back(SpriteAssetInfor::FromDescription(entry));
    }
    FPS = engine::json::ReadFloat(fields, "FPS", FPS);
    IsPlaying = engine::json::ReadBool(fields, "IsPlaying", IsPlaying);
    Foward = engine::json::ReadBool(fields, "Foward", Foward);
}
