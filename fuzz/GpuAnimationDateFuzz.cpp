// The GPU animation asset reader on arbitrary bytes: it accepts or refuses with a reason, and
// an accepted asset passes its own checks and keeps its tables within their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "presentation/animation/GpuAnimationDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using VelaCommon::Utils::GpuAnimationDate;
    std::string error;
    auto asset = GpuAnimationDate::Read(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!asset) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!asset->Check().empty()) std::abort();
    if (asset->mAnimatClips.size() > GpuAnimationDate::kMaxClips || asset->mChildsMap.size() > GpuAnimationDate::kMaxChilds)
        std::abort();
    for (const auto& clip : asset->mAnimatClips)
        if (clip.Name.empty() || clip.FrameCount < 1 || clip.StartFrame < 0) std::abort();
    return 0;
}
