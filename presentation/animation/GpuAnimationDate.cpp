#include "presentation/animation/GpuAnimationDate.h"

#include <limits>

#include "core/data/Json.h"

namespace VelaCommon::Utils {

std::shared_ptr<GpuAnimationDate> GpuAnimationDate::Read(std::string_view json, std::string& error) {
    std::optional<GpuAnimationDate> read;
    try {
        auto tree = VelaJson::BasicJson<VelaJson::QuietParseErrors>::ToObject(json);
        if (tree && tree->kind() == VelaJson::JsonData::Kind::Object)
            read = VelaJson::BasicJson<VelaJson::QuietParseErrors>::GetObjT<GpuAnimationDate>(tree.get());
    } catch (const std::exception& e) {
        error = std::string("it does not read: ") + e.what();
        return nullptr;
    }
    if (!read) {
        error = "it is not a JSON object of its fields";
        return nullptr;
    }
    error = read->Check();
    if (!error.empty()) return nullptr;
    return std::make_shared<GpuAnimationDate>(std::move(*read));
}

std::string GpuAnimationDate::Check() const {
    if (PixelCountPerFrame < 0) return "PixelCountPerFrame is negative";
    const int32_t bones = mBoneNum;
    if (bones < 0 || bones > 3) return "mBoneNum " + std::to_string(bones) + " is not 0 to 3";
    if (mAnimatClips.size() > kMaxClips) return "more than " + std::to_string(kMaxClips) + " clips";
    if (mChildsMap.size() > kMaxChilds) return "more than " + std::to_string(kMaxChilds) + " child map entries";
    if (mMatColorTpyes.size() > kMaxColorSets) return "more than " + std::to_string(kMaxColorSets) + " colour sets";
    for (size_t i = 0; i < mAnimatClips.size(); ++i) {
        const AnimatClip& c = mAnimatClips[i];
        const std::string at = "clip " + std::to_string(i);
        if (c.Name.empty()) return at + " has no name";
        if (c.StartFrame < 0) return at + " \"" + c.Name + "\" starts at a negative frame";
        if (c.FrameCount < 1) return at + " \"" + c.Name + "\" has no frames";
        if (c.StartFrame > std::numeric_limits<int32_t>::max() - c.FrameCount) return at + " \"" + c.Name + "\" ends beyond the frame range";
        if (c.NeedShow.size() > kMaxNames || c.NeedHide.size() > kMaxNames) return at + " \"" + c.Name + "\" names too many children";
        for (const auto& lists : {&c.NeedShow, &c.NeedHide})
            for (const std::string& n : *lists)
                if (n.empty()) return at + " \"" + c.Name + "\" names a child without a name";
    }
    for (size_t i = 0; i < mChildsMap.size(); ++i)
        if (mChildsMap[i].Name.empty()) return "child map entry " + std::to_string(i) + " has no name";
    for (size_t i = 0; i < mMatColorTpyes.size(); ++i)
        if (mMatColorTpyes[i].Name.empty()) return "colour set " + std::to_string(i) + " has no name";
    return std::string();
}

}  // namespace VelaCommon::Utils
