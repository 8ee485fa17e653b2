#pragma once
// The GPU animation player of a model whose animation is baked into a texture: the clip list,
// the bone count and the per-child renderer map the animator widget reads. Main thread.
#include <cstdint>
#include <string>
#include <vector>

namespace VelaCommon::UI::Interface {

// One baked clip: its name, its first frame row and length in the texture, its rate.
struct GpuAnimClip {
    std::string name;
    int32_t startFrame = 0;
    int32_t frameCount = 0;
    float frameRate = 30;
    bool loop = false;
};

class IGpuAnimPlayer {
public:
    virtual ~IGpuAnimPlayer() = default;
    // Texture pixels per baked frame.
    virtual int32_t PixelCountPerFrame() const = 0;
    virtual int32_t mBoneNum() const = 0;
    virtual void SetBoneNum(int32_t bones) = 0;
    virtual bool UseCrossAnimation() const = 0;
    virtual void SetUseCrossAnimation(bool on) = 0;
    virtual const std::vector<GpuAnimClip>& mAnimatClips() const = 0;
    // Paths of the child objects whose renderers play the animation.
    virtual const std::vector<std::string>& mChildsMap() const = 0;
    // Per material: the colour-type number the shader reads.
    virtual const std::vector<int32_t>& mMatColorTpyes() const = 0;
};

}  // namespace VelaCommon::UI::Interface
