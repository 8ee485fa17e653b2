#include "presentation/animation/GpuAnimatorWidget.h"

#include "platform/engine/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"

template <class F>
void GpuAnimatorWidget::ForEachBlock(F&& set) {
    for (const engine::Ref<engine::Renderer>& ref : mChildRenders) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        r->GetPropertyBlock(mMatBlock);
        set(mMatBlock);
        r->SetPropertyBlock(mMatBlock);
    }
}

void GpuAnimatorWidget::Init(IGpuAnimPlayer* player) {
    if (!player) {
        engine::Debug::LogError("_iGpuAnimPlayer == null");
        return;
    }
    _iGpuAnimPlayer = player;
    _isDispose = false;
    mbone = player->mBoneNum();
    UseCrossAnimation = player->UseCrossAnimation();
    mChildRenders.clear();
    if (engine::GameObject* go = gameObject())
        for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) mChildRenders.emplace_back(r);
}

void GpuAnimatorWidget::SartAnimation() {
    if (_isDispose) return;
    isplay = true;
    ForEachBlock([](engine::MaterialPropertyBlock& b) { b.SetFloat("_AnimSpeed", 1.0f); });
}

void GpuAnimatorWidget::StopAnimation() {
    if (_isDispose) return;
    isplay = false;
    ForEachBlock([](engine::MaterialPropertyBlock& b) { b.SetFloat("_AnimSpeed", 0.0f); });
}

void GpuAnimatorWidget::PlayAnimation(const std::string& name, float offsetSeconds) {
    if (_isDispose || _bPause || !_iGpuAnimPlayer) return;
    if (!isplay) SartAnimation();
    const auto& clips = _iGpuAnimPlayer->mAnimatClips();
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name) continue;
        const auto& clip = clips[i];
        ForEachBlock([&](engine::MaterialPropertyBlock& b) {
            b.SetFloat("_StartFrame", static_cast<float>(clip.startFrame));
            b.SetFloat("_FrameCount", static_cast<float>(clip.frameCount));
            b.SetFloat("_OffsetSeconds", offsetSeconds);
        });
        defaultAnimationClip = static_cast<int32_t>(i);
        currentClip_ = clip.name;
        return;
    }
}

void GpuAnimatorWidget::Dispose() {
    if (_isDispose) return;
    StopAnimation();
    _iGpuAnimPlayer = nullptr;
    _isDispose = true;
    mChildRenders.clear();
    mMatBlock.Clear();
    engine::Object::Destroy(this);
}
