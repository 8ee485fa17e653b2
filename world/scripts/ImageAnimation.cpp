/*
 * Flips through a sprite list at FPS images per second. OnEnable starts the Frames routine, which
 * waits and calls ShowNext, and OnDisable pauses and stops it.
 */
#include "world/scripts/ImageAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ui/Image.h"

void ImageAnimation::OnEnable() {
    isPause = false;
    Play();
}

void ImageAnimation::OnDisable() {
    isPause = true;
    // Deactivating the object ends its routines; a disabled component stops its own.
    Stop();
}

void ImageAnimation::Play() {
    // Ending the former routine first keeps two loops from advancing index together.
    Stop();
    routine_ = StartRoutine(Frames(this));
}

void ImageAnimation::Stop() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

engine::Routine ImageAnimation::Frames(ImageAnimation* self) {
    co_await engine::NextFrame{};
    while (true) {
        // Avoids a division by zero; the one-frame wait keeps the loop from spinning, and a later
        // positive FPS is picked up.
        if (self->FPS <= 0) {
            co_await engine::NextFrame{};
            continue;
        }
        co_await engine::WaitForSeconds{1.0f / self->FPS};
        if (!self->isPause) self->ShowNext();
    }
}

void ImageAnimation::ShowNext() {
    if (!Assets || Assets->listSpriteAssetInfor.empty()) return;
    const auto count = static_cast<int32_t>(Assets->listSpriteAssetInfor.size());
    // index can come from the description, so it is checked against the list before use.
    if (index < 0 || index >= count) index = 0;
    if (auto* image = GetComponent<engine::Image>())
        image->SetSprite(Assets->listSpriteAssetInfor[static_cast<size_t>(index)].sprite);
    ++index;
    // With 3 sprites, showing index 2 wraps the next one to 0.
    if (index >= count) index = 0;
}

void ImageAnimation::OnDeserialize(const engine::json::Value& fields) {
    AutoPlay = engine::json::ReadBool(fields, "AutoPlay", AutoPlay);
    FPS = engine::json::ReadFloat(fields, "FPS", FPS);
    index = static_cast<int32_t>(engine::json::ReadInt(fields, "index", index));
    isPause = engine::json::ReadBool(fields, "isPause", isPause);
    const engine::json::Value& assets = engine::json::Member(fields, "Assets");
    if (assets.is_object()) Assets = UGUISpriteAsset::FromDescription(assets);
}
