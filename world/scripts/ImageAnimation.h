#pragma once
// Frame animation of a UI image from an atlas asset, on a routine: while enabled, after a first
// frame it waits 1 / FPS seconds at a time and, unless paused, shows entry `index` of the
// asset's list and moves `index` on, wrapping to 0 at the end. An FPS of 0 or below holds the
// frame shown (the routine waits a frame at a time). Main thread.
//
// Description fields: "AutoPlay", "FPS", "index", "isPause", "Assets" ({"listSpriteAssetInfor": [...]}).
#include <cstdint>
#include <memory>

#include "platform/engine/scene/Component.h"
#include "world/scripts/SpriteSheetRecords.h"

class ImageAnimation : public engine::Component {
public:
    bool AutoPlay = false;
    float FPS = 0;
    std::shared_ptr<UGUISpriteAsset> Assets;
    int32_t index = 0;
    bool isPause = false;

    // Starts the frame routine (again from its first wait when it runs already).
    void Play();
    // Stops the frame routine.
    void Stop();
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    void Rewind() { index = 0; }
    bool isRunning() const { return routine_.id != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    static engine::Routine Frames(ImageAnimation* self);
    void ShowNext();

    engine::RoutineHandle routine_;
};
