#pragma once
// One named clip of a baked (GPU) animation, read by the GPU animation player.
#include <cstdint>
#include <string>
#include <vector>

namespace VelaCommon::Utils {

class AnimatClip {
public:
    AnimatClip(std::string name, int32_t startFrame, int32_t frameCount, std::vector<std::string> needShow,
               std::vector<std::string> needHide)
        : Name(std::move(name)),
          StartFrame(startFrame),
          FrameCount(frameCount),
          NeedShow(std::move(needShow)),
          NeedHide(std::move(needHide)) {}

    std::string Name;
    int32_t StartFrame = 0;
    int32_t FrameCount = 0;
    // Names of child objects the player shows, and hides, for this clip.
    std::vector<std::string> NeedShow;
    std::vector<std::string> NeedHide;
};

}  // namespace VelaCommon::Utils
