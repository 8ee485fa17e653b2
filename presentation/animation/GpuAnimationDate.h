#pragma once
// The GPU animation asset of a baked model: pixels per frame, bones per vertex, whether clips
// cross-fade, the clip table, the child map (one entry per child renderer, in renderer order)
// and the colour sets. Stored in the bundles as a data asset of type "GpuAnimationDate" whose
// data is this record in JSON; it comes from outside, so Read checks it and refuses a
// malformed one with the reason. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "resources/maps/GpuAnimRecords.h"

namespace VelaCommon::Utils {

struct GpuAnimationDate {
    NOX_TYPE(GpuAnimationDate)
    // Bounds of an accepted asset.
    static constexpr size_t kMaxClips = 256;
    static constexpr size_t kMaxChilds = 256;
    static constexpr size_t kMaxColorSets = 256;
    static constexpr size_t kMaxNames = 256;  // show or hide names of one clip

    int32_t PixelCountPerFrame = 0;
    int32_t mBoneNum = 0;  // a GpuBoneNum, stored as its number
    bool UseCrossAnimation = false;
    std::vector<AnimatClip> mAnimatClips;
    std::vector<ChildsMap> mChildsMap;
    std::vector<MatColorType> mMatColorTpyes;

    // The asset from its JSON text; null with the reason in error when the text does not read
    // as the record or its counts, frame numbers or names are out of range.
    static std::shared_ptr<GpuAnimationDate> Read(std::string_view json, std::string& error);
    // The same checks on a record already read; empty when it is sound.
    std::string Check() const;
};

}  // namespace VelaCommon::Utils

NOX_DESCRIBE(VelaCommon::Utils::GpuAnimationDate) {
    using R = VelaCommon::Utils::GpuAnimationDate;
    t.Field("PixelCountPerFrame", &R::PixelCountPerFrame);
    t.Field("mBoneNum", &R::mBoneNum);
    t.Field("UseCrossAnimation", &R::UseCrossAnimation);
    t.Field("mAnimatClips", &R::mAnimatClips);
    t.Field("mChildsMap", &R::mChildsMap);
    t.Field("mMatColorTpyes", &R::mMatColorTpyes);
}
