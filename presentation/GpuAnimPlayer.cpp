/*
 * Turns a configured asset name into a GpuAnimationDate when the component wakes, then answers
 * queries from it. OnDeserialize has to supply the name before Awake looks it up. The getters
 * check the shared pointer on each call and the setters write through it, so a change is visible
 * to every holder of the same asset object.
 */
#include "presentation/GpuAnimPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/scene/GameObject.h"

namespace {
// The getters return references, so the empty table needs static lifetime; there is one per
// element type.
template <class T>
const std::vector<T>& None() {
    static const std::vector<T> none;
    return none;
}
}  // namespace

GpuAnimPlayer* GpuAnimPlayer::GetGpuAnimPlayer(engine::GameObject* obj) {
    return obj ? obj->GetComponent<GpuAnimPlayer>() : nullptr;
}

int32_t GpuAnimPlayer::PixelCountPerFrame() const { return mGpuAnimationDate ? mGpuAnimationDate->PixelCountPerFrame : 0; }
GpuAnimPlayer::GpuBoneNum GpuAnimPlayer::mBoneNum() const {
    // Without an asset the answer is OneBone, a valid enum member, rather than a bare zero.
    return mGpuAnimationDate ? static_cast<GpuBoneNum>(mGpuAnimationDate->mBoneNum) : GpuBoneNum::OneBone;
}
void GpuAnimPlayer::SetBoneNum(GpuBoneNum bones) {
    if (mGpuAnimationDate) mGpuAnimationDate->mBoneNum = static_cast<int32_t>(bones);
}
bool GpuAnimPlayer::UseCrossAnimation() const { return mGpuAnimationDate && mGpuAnimationDate->UseCrossAnimation; }
void GpuAnimPlayer::SetUseCrossAnimation(bool on) {
    if (mGpuAnimationDate) mGpuAnimationDate->UseCrossAnimation = on;
}
const std::vector<GpuAnimPlayer::AnimatClip>& GpuAnimPlayer::mAnimatClips() const {
    return mGpuAnimationDate ? mGpuAnimationDate->mAnimatClips : None<AnimatClip>();
}
const std::vector<GpuAnimPlayer::ChildsMap>& GpuAnimPlayer::mChildsMap() const {
    return mGpuAnimationDate ? mGpuAnimationDate->mChildsMap : None<ChildsMap>();
}
const std::vector<GpuAnimPlayer::MatColorType>& GpuAnimPlayer::mMatColorTpyes() const {
    return mGpuAnimationDate ? mGpuAnimationDate->mMatColorTpyes : None<MatColorType>();
}

void GpuAnimPlayer::OnDeserialize(const engine::json::Value& fields) { assetName_ = engine::json::ReadString(fields, "asset", assetName_); }

void GpuAnimPlayer::Awake() {
    // An asset already given through SetAsset wins over the configured name.
    if (assetName_.empty() || mGpuAnimationDate) return;
    std::shared_ptr<engine::DataAsset> data = engine::AssetBundle::FindLoadedAsset<engine::DataAsset>(assetName_);
    if (!data || data->typeName() != "GpuAnimationDate") {
        engine::Debug::LogError("GpuAnimPlayer: no GpuAnimationDate '" + assetName_ + "' in a loaded bundle on '" + name() + "'");
        return;
    }
    std::string error;
    // Read takes JSON text, so the parsed data is serialized again; a null result leaves the
    // player without an asset, with the reason in error.
    mGpuAnimationDate = GpuAnimationDate::Read(data->data().dump(), error);
    if (!mGpuAnimationDate)
        engine::Debug::LogError("GpuAnimPlayer: the GpuAnimationDate '" + assetName_ + "' is refused: " + error);
}
