#pragma once
// An animation clip asset: its length, loop flag and clip events. A controller state names its
// clip; an override layer (AnimatorOverrideController) puts a clip in place of a state's own.
// Held by shared_ptr. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class AnimationClip : public Object {
public:
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {})
        : name_(std::move(name)), length_(length), loop_(loop), events_(std::move(events)) {}
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // From {"length": 0.8, "loop": false, "events": [...]} (events as in a controller state);
    // null, with the reason in error, when a value is missing or invalid.
    static std::shared_ptr<AnimationClip> FromDescription(std::string name, const json::Value& description,
                                                          std::string& error);

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
