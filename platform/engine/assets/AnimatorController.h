#pragma once
// An animator controller asset: the data shape an animator plays. Layers list states; a state
// names its clip, the clip's length, whether it loops, its speed and the clip events raised at
// given times; transitions (from a state or from any state) fire on parameter conditions or at
// an exit time and cross-fade over a duration. Parameters are declared with a type and a
// default. Nothing here animates. Held by shared_ptr. Main thread.
#include <cstdint>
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

enum class AnimatorParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float duration = 0;                         // cross-fade time in seconds
    bool hasExitTime = false;
    float exitTime = 1;                         // normalised time of the source state
    bool canTransitionToSelf = false;           // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::string clip;  // the clip's name (an override layer replaces clips by it); the state's name by default
    float length = 0;  // clip length in seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // in time order
};

// The "events" array of a description into events sorted by time; false when one has no text
// "function" or a "time" outside 0..length.
bool ParseClipEvents(const json::Value& description, float length, std::vector<AnimationEvent>& events);

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;  // any-state ones are tried first, in list order
};

class AnimatorController : public Object {
public:
    AnimatorController(std::string name, std::vector<AnimatorState> states, std::string defaultState);
    AnimatorController(std::string name, std::vector<AnimatorLayer> layers,
                       std::vector<AnimatorControllerParameter> parameters);

    // From a description
    //   {"defaultState": "idle", "states": [{"name": "idle", "length": 1.0, "loop": true, "speed": 1,
    //     "events": [{"time": 0.5, "function": "OnStep", "string": "", "float": 0, "int": 0}]}]}
    // Each state needs a unique text "name" and a "length" >= 0; an event needs a "time" inside
    // 0..length and a text "function". "defaultState" defaults to the first state. Null, with
    // the reason in error, when a value is missing or invalid.
    // Optional: "clip" per state; "transitions": [{"from": "idle" (absent: any state), "to": "run",
    //   "duration": 0.1, "exitTime": 0.9 (absent: no exit time), "canTransitionToSelf": false,
    //   "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]}], modes If,
    //   IfNot, Greater, Less, Equals, NotEqual, parameters that must be declared;
    // "parameters": [{"name": "speed", "type": "Float"|"Int"|"Bool"|"Trigger", "default": 0}];
    // "layers": [{"name": "Upper", "states": [...], "defaultState": ..., "transitions": [...]}]
    // after the base layer ("Base Layer", from the top-level "states").
    static std::shared_ptr<AnimatorController> FromDescription(std::string name, const json::Value& description,
                                                               std::string& error);

    const std::string& name() const { return name_; }
    // The base layer's states and default state.
    const std::vector<AnimatorState>& states() const { return layers_.front().states; }
    // The base layer's state of that name; null when there is none.
    const AnimatorState* FindState(const std::string& stateName) const;
    const std::string& defaultState() const { return layers_.front().defaultState; }

    // At least one layer; the first is the base layer.
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    // Null when no parameter has that name.
    const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;

private:
    std::string name_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace engine
