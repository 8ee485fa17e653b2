#pragma once
// Drives a model whose animation is baked into textures (a GPU animation player on the model):
// it tells the shader, through each child renderer's property block, which clip to play
// ("_StartFrame", "_FrameCount", "_OffsetSeconds") and that it is playing ("_AnimSpeed" 1).
// Added to the model at run time; Init hands it the player. Nothing is drawn headless.
// Main thread.
#include <string>
#include <vector>

#include "entities/states/ICpuAnimator.h"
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

    // Takes the player's bone count and cross-animation flag, collects the object's child
    // renderers (inactive ones included) and starts using the player. A null player logs
    // "_iGpuAnimPlayer == null" and changes nothing.
    void Init(IGpuAnimPlayer* player);
    // Plays the player's clip of that name from offsetSeconds; nothing when disposed, paused,
    // without a player or when no clip has that name.
    void PlayAnimation(const std::string& name, float offsetSeconds);
    // Stops the animation, drops the player and the renderer list, marks the widget disposed
    // and destroys the component. A second call does nothing.
    void Dispose();

    // The crowd states' driver interface.
    void Play(const std::string& clip, float time) override { PlayAnimation(clip, time); }
    void StopAnimation() override;

    bool isDispose() const { return _isDispose; }
    bool isPlaying() const { return isplay; }
    // The name of the clip played last; empty before any.
    const std::string& currentClip() const { return currentClip_; }
    int32_t boneNum() const { return mbone; }
    bool useCrossAnimation() const { return UseCrossAnimation; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void SartAnimation();
    // Every living child renderer's block, read, changed by set and written back.
    template <class F>
    void ForEachBlock(F&& set);

    bool _bPause = false;
    bool _isDispose = false;
    IGpuAnimPlayer* _iGpuAnimPlayer = nullptr;
    std::vector<engine::Ref<engine::Renderer>> mChildRenders;
    engine::MaterialPropertyBlock mMatBlock;
    bool isplay = false;
    int32_t defaultAnimationClip = 0;
    bool UseCrossAnimation = false;
    int32_t mbone = 0;
    std::string currentClip_;
};
