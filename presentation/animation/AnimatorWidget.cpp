// The widget keeps one damped parameter at a time (name, target, damping time) and hands it to
// the engine animator's damped SetFloat every frame; an immediate set clears the name, so the
// value stays where the damping left it. Parameter names come from AnimatorUtils, which keeps
// one string per id, so a frame allocates nothing.
//
// Clip replacement installs one override layer over the controller the first time clips are
// set, and requests each clip from the pools; the answers may come at once (cached) or on a
// later frame, and map the clip name at the same index as the resource id. The handler is bound
// to this widget, so an answer after its destruction is dropped; pending requests are withdrawn
// when it is destroyed.
#include "presentation/animation/AnimatorWidget.h"

#include <algorithm>
#include <cctype>

#include "core/base/Delegate.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorOverrideController.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "presentation/animation/AnimatorParameter.h"
#include "presentation/animation/AnimatorUtils.h"
#include "presentation/animation/AnimatorValues.h"
#include "resources/pools/PoolMgr.h"

namespace {
const std::string& Name(AnimatorParameter p) { return AnimatorUtils::EnumToString(p); }

// The size test must come first, because std::equal is given no end for b. The casts matter
// because std::tolower is undefined for negative char values.
bool SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

engine::Animation* AnimatorWidget::animation() const { return GetComponent<engine::Animation>(); }

void AnimatorWidget::Awake() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator && gameObject()) animator = gameObject()->AddComponent<engine::Animator>();
    animator_ = engine::Ref<engine::Animator>(animator);
    if (animator) {
        // An animator with no bound graph stays disabled here, the same condition Resume applies.
        animator->SetEnabled(animator->hasBoundPlayables());
        animator->SetLogWarnings(false);
    }
    // SetAnimClip may have run before this, when animator_ was still empty and no override layer
    // could be installed; this call catches up. It does nothing if no clips were set.
    ReplaceAnimClip();
}

void AnimatorWidget::Update() {
    engine::Animator* animator = animator_.get();
    // An empty action_ is the mark for "nothing to damp".
    if (bPause_ || action_.empty() || !animator) return;
    animator->SetFloat(action_, value_, fadeValue_, static_cast<float>(engine::Time::deltaTime()));
}

void AnimatorWidget::PlayAnimation(const std::string& name, int32_t value) {
    PlayAnimation(name, static_cast<float>(value));
}

void AnimatorWidget::PlayAnimation(const std::string& name, float value) {
    engine::Animator* animator = animator_.get();
    if (bPause_ || name.empty() || !animator) return;
    // The value is written before action_ is cleared, since name may be a reference to action_
    // itself, as returned by dampedName(). Clearing ends the running blend even when it was
    // damping a different parameter.
    animator->SetFloat(name, value);
    action_.clear();
    fadeValue_ = 0;
    value_ = value;
}

// Only records the blend, replacing one in progress; Update does the writing and checks for the
// animator.
void AnimatorWidget::CrossfadeAnimation(const std::string& name, float fadeTime, float value) {
    if (bPause_) return;
    action_ = name;
    value_ = value;
    fadeValue_ = fadeTime;
}

// Skips the pause check and leaves the damping fields alone, so a blend still running on the same
// parameter continues from the new value in Update.
void AnimatorWidget::setFloat(const std::string& name, float value) {
    if (engine::Animator* animator = animator_.get()) animator->SetFloat(name, value);
}

void AnimatorWidget::trigger(const std::string& name) {
    if (engine::Animator* animator = animator_.get()) animator->SetTrigger(name);
}

void AnimatorWidget::PlayIdle() {
    // This has to come before the cross-fade: it goes through PlayAnimation, which clears action_
    // and would cancel a blend started earlier.
    RestActionValue();
    if (!bPause_) CrossfadeAnimation(Name(AnimatorParameter::speed), kStandDampTime, static_cast<float>(idle_));
}

void AnimatorWidget::PlayRunning() {
    // As in PlayIdle, the immediate set comes first so that it does not cancel the speed blend.
    // "action" becomes 8080 while "speed" moves towards 1, or 3 with the second stand set.
    ForceToStand();
    if (!bPause_) CrossfadeAnimation(Name(AnimatorParameter::speed), kStandDampTime, static_cast<float>(run_));
}

void AnimatorWidget::ResetSpeed() { setFloat(Name(AnimatorParameter::speed), static_cast<float>(idle_)); }

void AnimatorWidget::RestActionValue() {
    PlayAnimation(Name(AnimatorParameter::action), static_cast<int32_t>(AnimatorValues::Default));
}

void AnimatorWidget::ForceToStand() {
    PlayAnimation(Name(AnimatorParameter::action), static_cast<float>(AnimatorValues::ForceToStand));
}

void AnimatorWidget::PlayRevive() {
    PlayAnimation(Name(AnimatorParameter::action), static_cast<float>(AnimatorValues::Revive));
}

void AnimatorWidget::ToSit(int32_t sitStyle) {
    // Other styles pass through unchecked, so callers give the full "action" value: 2040 selects
    // SitStyle2, while 0 becomes 2030.
    const int32_t style = sitStyle == 0 ? static_cast<int32_t>(AnimatorValues::SitStyle1) : sitStyle;
    PlayAnimation(Name(AnimatorParameter::action), static_cast<float>(style));
}

void AnimatorWidget::SitEnd() {
    PlayAnimation(Name(AnimatorParameter::action), static_cast<int32_t>(AnimatorValues::Default));
}

void AnimatorWidget::PlayDead() {
    // Besides zeroing "action", this drops any speed blend, so "speed" holds its current value
    // while the trigger acts.
    RestActionValue();
    trigger(Name(AnimatorParameter::dead));
}

void AnimatorWidget::PlayDead2() {
    RestActionValue();
    trigger(Name(AnimatorParameter::dead2));
}

void AnimatorWidget::PlayJump() { trigger(Name(AnimatorParameter::jump)); }
void AnimatorWidget::PlayJumpEnd() { trigger(Name(AnimatorParameter::jumpEnd)); }
void AnimatorWidget::PlayCrawlIdle() { trigger(Name(AnimatorParameter::motion31)); }
void AnimatorWidget::PlayCrawlRun() { trigger(Name(AnimatorParameter::motion32)); }

// Nothing is sent to the controller here. A blend in progress keeps the target it copied; the new
// values count from the next PlayIdle, PlayRunning or ResetSpeed.
void AnimatorWidget::ChangeAnimatorStand(bool isIdle2) {
    isIdle2_ = isIdle2;
    idle_ = isIdle2 ? AnimatorStandBlendValue::Idle2 : AnimatorStandBlendValue::Idle;
    run_ = isIdle2 ? AnimatorStandBlendValue::Run2 : AnimatorStandBlendValue::Run;
}

// The damping fields are kept, and calls that would change them are ignored while paused, so an
// interrupted blend goes on after Resume.
void AnimatorWidget::Pause() {
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(false);
    bPause_ = true;
}

void AnimatorWidget::Resume() {
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(animator->hasBoundPlayables());
    bPause_ = false;
}

void AnimatorWidget::SetAnimClip(std::vector<std::string> clipNames, std::vector<std::string> urls) {
    clipNameLst_ = std::move(clipNames);
    urlLst_ = std::move(urls);
    hasUrls_ = true;
    ReplaceAnimClip();
}

void AnimatorWidget::ReplaceAnimClip() {
    if (!hasUrls_) return;
    engine::Animator* animator = animator_.get();
    // The layer is created once and reused by later calls. It must be in place before the requests
    // below, because an immediate answer reaches onClipLoaded inside CreatePool and is dropped
    // without it.
    if (!overrideController_ && animator && animator->controller()) {
        overrideController_ = std::make_shared<engine::AnimatorOverrideController>(animator->controller());
        animator->SetOverrideController(overrideController_);
    }
    const auto handler = VelaBundle::PoolAssetHandler::Bind(this, &AnimatorWidget::onClipLoaded);
    const std::vector<std::string> urls = urlLst_;  // an answer at once may not disturb the walk
    for (const std::string& url : urls)
        VelaBundle::PoolMgr::CreatePool(url, url, handler, false, VelaBundle::PoolType::UseTime,
                                        VelaBundle::PoolUseType::Audio, 3, 5);
}

// Finds the clip name by the position of the resource id, ignoring case. With ids {"a", "b"} and
// names {"Run", "Idle"}, an answer for "B" replaces "Idle". An answer whose id is no longer in the
// list, after another SetAnimClip, is ignored.
void AnimatorWidget::onClipLoaded(const std::string& path, bool /*ok*/, std::shared_ptr<engine::Object> asset) {
    if (!asset) return;
    const auto at = std::find_if(urlLst_.begin(), urlLst_.end(), [&](const std::string& u) { return SameId(u, path); });
    if (at == urlLst_.end()) return;
    const size_t index = static_cast<size_t>(at - urlLst_.begin());
    // The two lists may differ in length; an id without a matching clip name is skipped.
    if (index >= clipNameLst_.size() || !overrideController_) return;
    overrideController_->Set(clipNameLst_[index], std::dynamic_pointer_cast<engine::AnimationClip>(asset));
}

void AnimatorWidget::OnDestroy() {
    if (!hasUrls_) return;
    // Bound to the same widget and method as in ReplaceAnimClip, so that it denotes the handler
    // the requests were made with.
    const auto handler = VelaBundle::PoolAssetHandler::Bind(this, &AnimatorWidget::onClipLoaded);
    for (const std::string& url : urlLst_) VelaBundle::PoolMgr::UnCreate(url, handler);
}

void AnimatorWidget::Dispose() {
    isIdle2_ = false;
    if (animator_.get()) {
        // "action" goes to 0 and then to ForceToStand, so 8080 is the value that remains. While
        // paused both of those sets are ignored, but the speed reset and the trigger reset still
        // go through.
        ResetSpeed();
        RestActionValue();
        // Clears a death trigger the controller has not consumed yet, so it cannot fire after the
        // reset.
        if (engine::Animator* animator = animator_.get()) animator->ResetTrigger(Name(AnimatorParameter::dead));
        ForceToStand();
    }
    DestroyWidget();
}
