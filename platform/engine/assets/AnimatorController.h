#pragma once
// An animator controller asset: the data shape an animator plays. States name their clip's
// length, whether it loops and the clip events raised at given times; nothing here animates.
// Held by shared_ptr. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // the method called on the animator's object
    std::string stringParameter;
    float floatParameter = 0;
    int32_t intParameter = 0;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // clip length in seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // in time order
};

class AnimatorController : public Object {
public:
    AnimatorController(std::string name, std::vector<AnimatorState> states, std::string defaultState)
        : name_(std::move(name)), states_(std::move(states)), defaultState_(std::move(defaultState)) {}

    // From a description
    //   {"defaultState": "idle", "states": [{"name": "idle", "length": 1.0, "loop": true, "speed": 1,
    //     "events": [{"time": 0.5, "function": "OnStep", "string": "", "float": 0, "int": 0}]}]}
    // Each state needs a unique text "name" and a "length" >= 0; an event needs a "time" inside
    // 0..length and a text "function". "defaultState" defaults to the first state. Null, with
    // the reason in error, when a value is missing or invalid.
    static std::shared_ptr<AnimatorController> FromDescription(std::string name, const json::Value& description,
                                                               std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    // The state of that name; null when there is none.
    const AnimatorState* FindState(const std::string& stateName) const;
    const std::string& defaultState() const { return defaultState_; }

private:
    std::string name_;
    std::vector<AnimatorState> states_;
    std::string defaultState_;
};

}  // namespace engine
