#pragma once
// An override layer over an animator controller: the controller's states, with clips replaced
// by clip name. An animator plays the replacement's length, loop flag and clip events. Held by
// shared_ptr. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class AnimatorOverrideController : public Object {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : base_(std::move(base)) {}
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return base_; }
    // Maps the controller clip name to clip; null removes the mapping (the original plays).
    void Set(const std::string& clipName, std::shared_ptr<AnimationClip> clip);
    // The clip that replaces clipName; null when none does.
    const AnimationClip* Get(const std::string& clipName) const;
    size_t overridesCount() const { return overrides_.size(); }

private:
    std::shared_ptr<AnimatorController> base_;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> overrides_;
};

}  // namespace engine
