#pragma once
// The GPU animation player of a model whose animation is baked into textures: what the GPU
// animator widget reads (bone count, cross-fading, the clip table, the child map in renderer
// order, the colour sets). Without an asset the getters give 0, false and empty tables, and
// the setters change nothing. Main thread.
#include <cstdint>
#include <vector>

#include "resources/maps/GpuAnimRecords.h"

namespace VelaCommon::UI::Interface {

class IGpuAnimPlayer {
public:
    using GpuBoneNum = VelaCommon::Utils::GpuBoneNum;
    using AnimatClip = VelaCommon::Utils::AnimatClip;
    using ChildsMap = VelaCommon::Utils::ChildsMap;
    using MatColorType = VelaCommon::Utils::MatColorType;

    virtual ~IGpuAnimPlayer() = default;
    // Texture pixels per baked frame.
    virtual int32_t PixelCountPerFrame() const = 0;
    virtual GpuBoneNum mBoneNum() const = 0;
    virtual void SetBoneNum(GpuBoneNum bones) = 0;
    virtual bool UseCrossAnimation() const = 0;
    virtual void SetUseCrossAnimation(bool on) = 0;
    virtual const std::vector<AnimatClip>& mAnimatClips() const = 0;
    virtual const std::vector<ChildsMap>& mChildsMap() const = 0;
    virtual const std::vector<MatColorType>& mMatColorTpyes() const = 0;
};

}  // namespace VelaCommon::UI::Interface
