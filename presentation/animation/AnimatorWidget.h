#pragma once
// The one component through which states, parts and entities drive a model's animation
// controller: it plays an "action" value at once, damps the "speed" blend towards the idle or
// run value frame by frame, fires the dead, jump and crawl triggers, switches between the two
// stand sets, pauses the controller, and replaces controller clips by clips loaded from bundles.
//
// Lives on the model object beside the engine's Animator (added when missing). Damping runs in
// Update with the frame's time step. While paused, immediate sets, cross-fades, PlayIdle's and
// PlayRunning's damping are ignored; triggers, ResetSpeed, PlayDead and PlayDead2 still act.
// Without an Animator (it was destroyed) nothing is set. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/BaseWidget.h"
#include "platform/engine/scene/Object.h"
#include "presentation/animation/AnimatorStandBlendValue.h"

namespace engine {
class Animation;
class Animator;
class AnimatorOverrideController;
}  // namespace engine

class AnimatorWidget : public VelaEvent::BaseWidget {
public:
    static constexpr float kStandDampTime = 0.12f;  // seconds: idle and run blends

    engine::Animator* animator() const { return animator_.get(); }
    // The legacy animation component on the driver's object, when the model carries one.
    engine::Animation* animation() const;
    bool Pausing() const { return bPause_; }

    // Immediate set of a float parameter: nothing while paused, for an empty name or without a
    // controller; stops any damping where it is.
    void PlayAnimation(const std::string& name, int32_t value);
    void PlayAnimation(const std::string& name, float value);
    // Unless paused: damp the parameter towards value over fadeTime [s] from the next frame on.
    void CrossfadeAnimation(const std::string& name, float fadeTime, float value);

    void PlayIdle();
    void PlayRunning();
    void ResetSpeed();
    void RestActionValue();
    void ForceToStand();
    void PlayRevive();
    // "action" = sitStyle, or SitStyle1 (2030) for 0.
    void ToSit(int32_t sitStyle);
    void SitEnd();
    void PlayDead();
    void PlayDead2();
    void PlayJump();
    void PlayJumpEnd();
    void PlayCrawlIdle();
    void PlayCrawlRun();

    virtual void ChangeAnimatorStand(bool isIdle2);
    virtual bool isUseIdle2() const { return isIdle2_; }
    AnimatorStandBlendValue idleValue() const { return idle_; }
    AnimatorStandBlendValue runValue() const { return run_; }

    void Pause();
    // Enables the controller only when it has a bound animation graph.
    void Resume();

    // Clip names of the controller and, at the same index, the resource ids of the clips that
    // replace them; the clips are requested from the pools and mapped as they arrive.
    void SetAnimClip(std::vector<std::string> clipNames, std::vector<std::string> urls);
    const std::shared_ptr<engine::AnimatorOverrideController>& overrideController() const {
        return overrideController_;
    }

    // Back to standing with zero action and idle speed, then the widget is destroyed.
    virtual void Dispose();

    // The damped parameter, its target and damping time (empty name: no damping).
    const std::string& dampedName() const { return action_; }
    float dampedTarget() const { return value_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setFloat(const std::string& name, float value);
    void trigger(const std::string& name);
    void ReplaceAnimClip();
    void onClipLoaded(const std::string& path, bool ok, std::shared_ptr<engine::Object> asset);

    engine::Ref<engine::Animator> animator_;
    bool bPause_ = false;
    AnimatorStandBlendValue idle_ = AnimatorStandBlendValue::Idle;
    AnimatorStandBlendValue run_ = AnimatorStandBlendValue::Run;
    bool isIdle2_ = false;
    std::string action_;
    float value_ = 0;
    float fadeValue_ = 0;
    bool hasUrls_ = false;  // SetAnimClip was called: urlLst_ is not null
    std::vector<std::string> urlLst_;
    std::vector<std::string> clipNameLst_;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController_;
};
