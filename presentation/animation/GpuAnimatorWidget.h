#pragma once
// Drives a model whose animation is baked into textures (a GPU animation player on the model):
// through each child renderer's property block it tells the shader which clip to play in two
// slots ("_StartFrame"/"_FrameCount" and "_StartFrameNext"/"_FrameCountNext", "_OffsetSeconds"),
// whether it plays ("_AnimSpeed" 1 or 0), how far the cross-fade between the slots is
// ("_LerpTime": 0 shows the first slot, 1 the second; a fade lasts 1/3 s), the UV set of each
// child ("_UVset") and the colour set ("_Color_r", "_Color_g", "_Color_b", "_Color_norgb"). It
// shows and hides child bodies per clip and can pick bodies and colours at random. Every
// write reads the renderer's block, changes the named values and writes it back, so the
// values of other operations stay. Added to the model at run time; Init hands it the player.
// The player's tables come from outside and are checked: an operation that finds no clip,
// colour set or child entry changes nothing. Nothing is drawn headless. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/states/ICpuAnimator.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"
#include "resources/maps/IGpuAnimPlayer.h"

namespace engine {
class Renderer;
}

class GpuAnimatorWidget : public engine::Component, public ICpuAnimator {
public:
    using IGpuAnimPlayer = VelaCommon::UI::Interface::IGpuAnimPlayer;
    using GpuBoneNum = VelaCommon::Utils::GpuBoneNum;

    static constexpr float kCrossSpeed = 3.0f;

    // Takes the player's bone count and cross-animation flag, collects the object's child
    // renderers (inactive ones included), sets the shared material's keywords, maps the child
    // entries to the renderers by position and writes the UV sets. A null player logs
    // "_iGpuAnimPlayer == null" and changes nothing.
    void Init(IGpuAnimPlayer* player);
    // Random bodies (sparing the current clip's show and hide children), then a random colour set.
    void RandomBodys();
    void RandomShowBodys();
    void RandomShowColors();
    // The colour set of that index (ignored when out of range) or name (set defaultColorTpye
    // when no set has it), on every renderer whose own object is active.
    void SetColors(int32_t index);
    void SetColors(const std::string& name);
    // Plays the clip of that name from offsetSeconds: into the first slot without
    // cross-fading or when the next clip goes there, else into the second, and starts the
    // cross-fade. Nothing when disposed, paused, or when no clip has that name.
    void PlayAnimation(const std::string& name, float offsetSeconds);
    // The clip of that index; nothing when the index is out of range.
    void PlayAnimation(int32_t clip, float offsetSeconds);
    void SartAnimation();
    void StopAnimation() override;
    // Stops the per-frame cross-fade and refuses clips until Resume.
    void Pause();
    void Resume();
    // Stops the animation, drops the player and the renderer lists, marks the widget disposed
    // and destroys the component. A second call does nothing.
    void Dispose();

    // The crowd states' driver interface.
    void Play(const std::string& clip, float time) override { PlayAnimation(clip, time); }

    bool isDispose() const { return _isDispose; }
    bool isPaused() const { return _bPause; }
    bool isPlaying() const { return isplay; }
    bool isCrossing() const { return crossing; }
    // Whether the next clip goes into the first slot.
    bool nextIsFirstSlot() const { return iszero; }
    float lerpTime() const { return lerptime; }
    int32_t currentClipIndex() const { return defaultAnimationClip; }
    // The name of the clip played last; empty before any.
    const std::string& currentClip() const { return currentClip_; }
    int32_t boneNum() const { return static_cast<int32_t>(mbone); }
    bool useCrossAnimation() const { return UseCrossAnimation; }
    size_t rendererCount() const { return mChildRenders.size(); }
    // The renderer a child entry's name maps to; null when none.
    engine::Renderer* rendererNamed(const std::string& name) const;

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void SetUVs();
    // Every living child renderer's block, read, changed by set and written back.
    template <class F>
    void ForEachBlock(F&& set);
    template <class F>
    void WriteBlock(engine::Renderer* r, F&& set);
    engine::MaterialPropertyBlock& MatBlockControl();

    bool _bPause = false;
    bool _isDispose = false;
    IGpuAnimPlayer* _iGpuAnimPlayer = nullptr;
    std::unique_ptr<engine::MaterialPropertyBlock> mMatBlock;
    std::vector<engine::Ref<engine::Renderer>> mChildRenders;
    std::map<std::string, engine::Ref<engine::Renderer>> ChildRenderNames;
    std::vector<engine::Renderer*> noChangeList;
    bool isplay = false;
    int32_t defaultAnimationClip = 0;
    int32_t defaultColorTpye = 0;
    bool UseCrossAnimation = false;
    std::shared_ptr<engine::Material> mMat;
    GpuBoneNum mbone = GpuBoneNum::OneBone;
    bool crossing = false;
    bool iszero = true;
    float crossSpeed = kCrossSpeed;
    float lerptime = 0;
    std::string currentClip_;
};
