#pragma once
// The GPU animation player of a model whose bone animation is baked into a texture: it lists
// the baked clips, the bone count and the child renderers that play them. The GPU animator
// widget and the UI model read it through IGpuAnimPlayer; nothing is drawn headless.
// The fields are set when the object is built (in code or from a prefab description). Main
// thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "resources/maps/IGpuAnimPlayer.h"

namespace engine {
class GameObject;
}

class GpuAnimPlayer : public engine::Component, public VelaCommon::UI::Interface::IGpuAnimPlayer {
public:
    using GpuAnimClip = VelaCommon::UI::Interface::GpuAnimClip;

    int32_t pixelCountPerFrame = 0;
    int32_t boneNum = 0;
    bool useCrossAnimation = false;
    std::vector<GpuAnimClip> clips;
    std::vector<std::string> childs;
    std::vector<int32_t> matColorTypes;

    // The object's player; null when the object is null or has none.
    static GpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj);

    int32_t PixelCountPerFrame() const override { return pixelCountPerFrame; }
    int32_t mBoneNum() const override { return boneNum; }
    void SetBoneNum(int32_t bones) override { boneNum = bones; }
    bool UseCrossAnimation() const override { return useCrossAnimation; }
    void SetUseCrossAnimation(bool on) override { useCrossAnimation = on; }
    const std::vector<GpuAnimClip>& mAnimatClips() const override { return clips; }
    const std::vector<std::string>& mChildsMap() const override { return childs; }
    const std::vector<int32_t>& mMatColorTpyes() const override { return matColorTypes; }
};
