#include "presentation/animation/GpuAnimatorWidget.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

namespace {
// The shader's property ids, looked up once.
struct Ids {
    int32_t startFrame = ShaderPropertyHelpr::getPropertyId("_StartFrame");
    int32_t frameCount = ShaderPropertyHelpr::getPropertyId("_FrameCount");
    int32_t startFrameNext = ShaderPropertyHelpr::getPropertyId("_StartFrameNext");
    int32_t frameCountNext = ShaderPropertyHelpr::getPropertyId("_FrameCountNext");
    int32_t lerpTime = ShaderPropertyHelpr::getPropertyId("_LerpTime");
    int32_t offsetSeconds = ShaderPropertyHelpr::getPropertyId("_OffsetSeconds");
    int32_t animSpeed = ShaderPropertyHelpr::getPropertyId("_AnimSpeed");
    int32_t uvSet = ShaderPropertyHelpr::getPropertyId("_UVset");
    int32_t colorR = ShaderPropertyHelpr::getPropertyId("_Color_r");
    int32_t colorG = ShaderPropertyHelpr::getPropertyId("_Color_g");
    int32_t colorB = ShaderPropertyHelpr::getPropertyId("_Color_b");
    int32_t colorNoRgb = ShaderPropertyHelpr::getPropertyId("_Color_norgb");
};
const Ids& ids() {
    static const Ids made;
    return made;
}

constexpr const char* kBoneKeywords[] = {"ONE_BONE", "TWO_BONE", "THREE_BONE", "FOUR_BONE"};
}  // namespace

engine::MaterialPropertyBlock& GpuAnimatorWidget::MatBlockControl() {
    if (!mMatBlock) mMatBlock = std::make_unique<engine::MaterialPropertyBlock>();
    return *mMatBlock;
}

template <class F>
void GpuAnimatorWidget::WriteBlock(engine::Renderer* r, F&& set) {
    engine::MaterialPropertyBlock& block = MatBlockControl();
    r->GetPropertyBlock(block);
    set(block);
    r->SetPropertyBlock(block);
}

template <class F>
void GpuAnimatorWidget::ForEachBlock(F&& set) {
    for (const engine::Ref<engine::Renderer>& ref : mChildRenders)
        if (engine::Renderer* r = ref.get()) WriteBlock(r, set);
}

void GpuAnimatorWidget::Init(IGpuAnimPlayer* player) {
    if (!player) {
        engine::Debug::LogError("_iGpuAnimPlayer == null");
        return;
    }
    _iGpuAnimPlayer = player;
    _isDispose = false;
    mbone = player->mBoneNum();
    UseCrossAnimation = player->UseCrossAnimation();
    crossSpeed = kCrossSpeed;
    iszero = true;
    mChildRenders.clear();
    if (engine::GameObject* go = gameObject())
        for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) mChildRenders.emplace_back(r);

    if (engine::Renderer* first = mChildRenders.empty() ? nullptr : mChildRenders.front().get()) {
        mMat = first->sharedMaterial();
        if (mMat) {
            if (UseCrossAnimation) mMat->EnableKeyword("USE_ANIMCROSS");
            else mMat->DisableKeyword("USE_ANIMCROSS");
            const int32_t bone = static_cast<int32_t>(mbone);
            if (bone >= 0 && bone <= 3)
                for (int32_t i = 0; i < 4; ++i) {
                    if (i == bone) mMat->EnableKeyword(kBoneKeywords[i]);
                    else mMat->DisableKeyword(kBoneKeywords[i]);
                }
        }
    }

    noChangeList.clear();
    ChildRenderNames.clear();
    const auto& childs = player->mChildsMap();
    size_t unmapped = 0;
    for (size_t i = 0; i < childs.size(); ++i) {
        if (i >= mChildRenders.size()) {
            ++unmapped;
            continue;
        }
        // A repeated name keeps the renderer it was first given.
        ChildRenderNames.emplace(childs[i].Name, mChildRenders[i]);
    }
    if (unmapped)
        engine::Debug::LogWarning("GpuAnimatorWidget: " + std::to_string(unmapped) + " child map entries of '" + name() +
                                  "' have no renderer");
    SetUVs();
}

void GpuAnimatorWidget::SetUVs() {
    if (_isDispose || !_iGpuAnimPlayer) return;
    const auto& childs = _iGpuAnimPlayer->mChildsMap();
    if (childs.empty()) return;
    for (const engine::Ref<engine::Renderer>& ref : mChildRenders) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        const std::string& own = r->gameObject()->name();
        auto entry = std::find_if(childs.begin(), childs.end(), [&](const auto& c) { return c.Name == own; });
        const engine::Vector4 uvs = entry == childs.end() ? childs.front().Uvs : entry->Uvs;
        WriteBlock(r, [&](engine::MaterialPropertyBlock& b) { b.SetVector(ids().uvSet, uvs); });
    }
}

engine::Renderer* GpuAnimatorWidget::rendererNamed(const std::string& child) const {
    auto at = ChildRenderNames.find(child);
    return at == ChildRenderNames.end() ? nullptr : at->second.get();
}

void GpuAnimatorWidget::RandomBodys() {
    RandomShowBodys();
    RandomShowColors();
}

void GpuAnimatorWidget::RandomShowBodys() {
    if (_isDispose || !_iGpuAnimPlayer) return;
    const auto& clips = _iGpuAnimPlayer->mAnimatClips();
    if (defaultAnimationClip < 0 || static_cast<size_t>(defaultAnimationClip) >= clips.size()) return;
    const auto& clip = clips[static_cast<size_t>(defaultAnimationClip)];
    if (clip.NeedShow.empty()) return;
    for (const auto* names : {&clip.NeedShow, &clip.NeedHide})
        for (const std::string& n : *names)
            if (engine::Renderer* r = rendererNamed(n)) noChangeList.push_back(r);
    for (const engine::Ref<engine::Renderer>& ref : mChildRenders) {
        engine::Renderer* r = ref.get();
        if (!r || std::find(noChangeList.begin(), noChangeList.end(), r) != noChangeList.end()) continue;
        if (engine::Random::RangeInt(0, 2) == 1) r->gameObject()->SetActive(!r->gameObject()->activeSelf());
    }
    noChangeList.clear();
}

void GpuAnimatorWidget::RandomShowColors() {
    if (!_iGpuAnimPlayer) return;
    const int32_t n = static_cast<int32_t>(_iGpuAnimPlayer->mMatColorTpyes().size());
    SetColors(n > 1 ? engine::Random::RangeInt(0, n) : 0);
}

void GpuAnimatorWidget::SetColors(int32_t index) {
    if (_isDispose || !_iGpuAnimPlayer) return;
    const auto& sets = _iGpuAnimPlayer->mMatColorTpyes();
    if (index < 0 || static_cast<size_t>(index) >= sets.size()) return;
    SetColors(sets[static_cast<size_t>(index)].Name);
}

void GpuAnimatorWidget::SetColors(const std::string& setName) {
    if (_isDispose || !_iGpuAnimPlayer) return;
    const auto& sets = _iGpuAnimPlayer->mMatColorTpyes();
    auto set = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.Name == setName; });
    if (set == sets.end()) {
        if (defaultColorTpye < 0 || static_cast<size_t>(defaultColorTpye) >= sets.size()) return;
        set = sets.begin() + defaultColorTpye;
    }
    for (const engine::Ref<engine::Renderer>& ref : mChildRenders) {
        engine::Renderer* r = ref.get();
        if (!r || !r->gameObject()->activeSelf()) continue;
        WriteBlock(r, [&](engine::MaterialPropertyBlock& b) {
            b.SetColor(ids().colorR, set->color_r);
            b.SetColor(ids().colorG, set->color_g);
            b.SetColor(ids().colorB, set->color_b);
            b.SetColor(ids().colorNoRgb, set->color_norgb);
        });
    }
}

void GpuAnimatorWidget::SartAnimation() {
    if (_isDispose) return;
    isplay = true;
    ForEachBlock([](engine::MaterialPropertyBlock& b) { b.SetFloat(ids().animSpeed, 1.0f); });
}

void GpuAnimatorWidget::StopAnimation() {
    if (_isDispose) return;
    isplay = false;
    ForEachBlock([](engine::MaterialPropertyBlock& b) { b.SetFloat(ids().animSpeed, 0.0f); });
}

void GpuAnimatorWidget::PlayAnimation(const std::string& clipName, float offsetSeconds) {
    if (_isDispose || _bPause || !_iGpuAnimPlayer) return;
    if (!isplay) SartAnimation();
    const auto& clips = _iGpuAnimPlayer->mAnimatClips();
    auto found = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.Name == clipName; });
    if (found == clips.end()) return;
    const auto& clip = *found;
    for (const std::string& n : clip.NeedShow)
        if (engine::Renderer* r = rendererNamed(n); r && !r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
    for (const std::string& n : clip.NeedHide)
        if (engine::Renderer* r = rendererNamed(n); r && r->gameObject()->activeSelf()) r->gameObject()->SetActive(false);
    const bool first = !UseCrossAnimation || iszero;
    const float start = static_cast<float>(clip.StartFrame), count = static_cast<float>(clip.FrameCount);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) {
        b.SetFloat(first ? ids().startFrame : ids().startFrameNext, start);
        b.SetFloat(first ? ids().frameCount : ids().frameCountNext, count);
        b.SetFloat(ids().offsetSeconds, offsetSeconds);
    });
    if (UseCrossAnimation) crossing = true;
    defaultAnimationClip = static_cast<int32_t>(found - clips.begin());
    currentClip_ = clip.Name;
}

void GpuAnimatorWidget::PlayAnimation(int32_t clip, float offsetSeconds) {
    if (_isDispose || !_iGpuAnimPlayer) return;
    const auto& clips = _iGpuAnimPlayer->mAnimatClips();
    if (clip < 0 || static_cast<size_t>(clip) >= clips.size()) return;
    // A copy: the name must outlive anything the play may change.
    const std::string clipName = clips[static_cast<size_t>(clip)].Name;
    PlayAnimation(clipName, offsetSeconds);
}

void GpuAnimatorWidget::Update() {
    if (_bPause || _isDispose || !_iGpuAnimPlayer || !UseCrossAnimation || !crossing) return;
    lerptime += crossSpeed * engine::Time::deltaTime();
    const float value = iszero ? std::max(0.0f, 1.0f - lerptime) : std::min(1.0f, lerptime);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) { b.SetFloat(ids().lerpTime, value); });
    if (lerptime >= 1.0f) {
        lerptime = 0;
        crossing = false;
        iszero = !iszero;
    }
}

void GpuAnimatorWidget::Pause() {
    SetEnabled(false);
    _bPause = true;
}

void GpuAnimatorWidget::Resume() {
    SetEnabled(true);
    _bPause = false;
}

void GpuAnimatorWidget::Dispose() {
    if (_isDispose) return;
    StopAnimation();
    _iGpuAnimPlayer = nullptr;
    _isDispose = true;
    mChildRenders.clear();
    noChangeList.clear();
    ChildRenderNames.clear();
    mMatBlock.reset();
    mMat.reset();
    engine::Object::Destroy(this);
}
