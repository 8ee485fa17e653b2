#pragma once
// The GPU animation player of a model whose animation is baked into textures: it references
// the model's GpuAnimationDate asset, and the GPU animator widget and the UI model read the
// asset's values through IGpuAnimPlayer (0, false and empty tables without an asset; the
// setters write into the asset, nothing without one). Its own play operations do nothing:
// the widget plays. Main thread.
//
// Description: "asset", the name of a data asset of type "GpuAnimationDate" in a loaded
// bundle, read when the player wakes; a missing or malformed asset is logged and the player
// reports no asset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "presentation/animation/GpuAnimationDate.h"
#include "resources/maps/IGpuAnimPlayer.h"

namespace engine {
class GameObject;
}

class GpuAnimPlayer : public engine::Component, public VelaCommon::UI::Interface::IGpuAnimPlayer {
public:
    using GpuAnimationDate = VelaCommon::Utils::GpuAnimationDate;

    // The object's player; null when the object is null or has none.
    static GpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj);

    bool IsHasGpuAnimationDate() const { return mGpuAnimationDate != nullptr; }
    const std::shared_ptr<GpuAnimationDate>& asset() const { return mGpuAnimationDate; }
    void SetAsset(std::shared_ptr<GpuAnimationDate> asset) { mGpuAnimationDate = std::move(asset); }

    int32_t PixelCountPerFrame() const override;
    GpuBoneNum mBoneNum() const override;
    void SetBoneNum(GpuBoneNum bones) override;
    bool UseCrossAnimation() const override;
    void SetUseCrossAnimation(bool on) override;
    const std::vector<AnimatClip>& mAnimatClips() const override;
    const std::vector<ChildsMap>& mChildsMap() const override;
    const std::vector<MatColorType>& mMatColorTpyes() const override;

    // The player's own operations do nothing; the GPU animator widget plays.
    void SartAnimation() {}
    void StopAnimation() {}
    void RandomBodys() {}
    void PlayAnimation(int32_t /*clip*/, float /*offsetSeconds*/) {}
    void PlayAnimation(const std::string& /*clip*/, float /*offsetSeconds*/) {}
    void SelectBodys(const std::vector<int32_t>& /*indices*/) {}
    void SelectColor(int32_t /*index*/) {}

protected:
    void OnDeserialize(const engine::json::Value& fields) override;
    void Awake() override;

private:
    std::shared_ptr<GpuAnimationDate> mGpuAnimationDate;
    std::string assetName_;
};
