#pragma once
// The records of a GPU (vertex-texture) animation asset: the bones per vertex of the baked
// mesh, the baked clips with the child objects each shows and hides, the UV set of each child
// renderer and the named colour sets. Authored in the asset and read through the type
// description.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace VelaCommon::Utils {

enum class GpuBoneNum : int32_t { OneBone = 0, TwoBone = 1, ThreeBone = 2, FourBone = 3 };

struct AnimatClip {
    NOX_TYPE(AnimatClip)
    std::string Name;
    int32_t StartFrame = 0;
    int32_t FrameCount = 0;
    std::vector<std::string> NeedShow;  // child objects shown while the clip plays
    std::vector<std::string> NeedHide;  // child objects hidden while it plays
};

struct ChildsMap {
    NOX_TYPE(ChildsMap)
    std::string Name;  // the child object's name
    bool IsNeed = false;
    engine::Vector4 Uvs;
};

struct MatColorType {
    NOX_TYPE(MatColorType)
    std::string Name;
    engine::Color color_r;
    engine::Color color_g;
    engine::Color color_b;
    engine::Color color_norgb;
};

}  // namespace VelaCommon::Utils

NOX_DESCRIBE_ENUM(VelaCommon::Utils::GpuBoneNum) {
    using E = VelaCommon::Utils::GpuBoneNum;
    t.Member("OneBone", E::OneBone);
    t.Member("TwoBone", E::TwoBone);
    t.Member("ThreeBone", E::ThreeBone);
    t.Member("FourBone", E::FourBone);
}
NOX_DESCRIBE(VelaCommon::Utils::AnimatClip) {
    using R = VelaCommon::Utils::AnimatClip;
    t.Field("Name", &R::Name);
    t.Field("StartFrame", &R::StartFrame);
    t.Field("FrameCount", &R::FrameCount);
    t.Field("NeedShow", &R::NeedShow);
    t.Field("NeedHide", &R::NeedHide);
}
NOX_DESCRIBE(VelaCommon::Utils::ChildsMap) {
    using R = VelaCommon::Utils::ChildsMap;
    t.Field("Name", &R::Name);
    t.Field("IsNeed", &R::IsNeed);
    t.Field("Uvs", &R::Uvs);
}
NOX_DESCRIBE(VelaCommon::Utils::MatColorType) {
    using R = VelaCommon::Utils::MatColorType;
    t.Field("Name", &R::Name);
    t.Field("color_r", &R::color_r);
    t.Field("color_g", &R::color_g);
    t.Field("color_b", &R::color_b);
    t.Field("color_norgb", &R::color_norgb);
}
