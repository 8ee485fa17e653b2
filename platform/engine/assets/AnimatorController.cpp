// The controller description is checked whole before anything is built: every state, event,
// transition and condition is validated (names unique per layer, lengths and times inside their
// clips, transitions between states that exist, conditions on declared parameters whose type
// suits the mode), so an animator never meets a dangling name at run time.
#include "platform/engine/assets/AnimatorController.h"

#include "platform/engine/animation/AnimatorOverrideController.h"
#include "platform/engine/assets/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// The is_number test has to come first: get<double> throws on text, a bool or null, so every such
// value is turned down before it is read. Zero passes.
bool NonNegative(const json::Value& v) { return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0; }

}  // namespace

// Fills events for a controller state and for a standalone clip, so both obey the same rules. It
// appends without clearing and may have added some events before it returns false; callers drop
// the whole result then. It writes no message, because each caller words its own.
bool ParseClipEvents(const json::Value& d, float length, std::vector<AnimationEvent>& events) {
    for (const json::Value& e : json::Items(d, "events")) {
        const json::Value& time = json::Member(e, "time");
        const json::Value& function = json::Member(e, "function");
        // The end of the clip is included: with a length of 0.8, an event at 0.8 is accepted and
        // one at 0.81 is refused. Both sides are floats on purpose, since length was narrowed by
        // the caller: 0.7 as a double is slightly more than 0.7 as a float, so a mixed comparison
        // would refuse an event at the very end.
        if (!NonNegative(time) || time.get<float>() > length || !function.is_string()) return false;
        AnimationEvent event;
        event.time = time.get<float>();
        event.functionName = function.get<std::string>();
        event.stringParameter = json::ReadString(e, "string", "");
        event.floatParameter = json::ReadFloat(e, "float", 0.0f);
        event.intParameter = static_cast<int32_t>(json::ReadInt(e, "int", 0));
        events.push_back(std::move(event));
    }
    // Playback sends events in order of time, while a description may list them in any order. The
    // sort is stable so that events at the same time keep their listed order: A at 0.5, B at 0.2,
    // C at 0.5 becomes B, A, C.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

namespace {
// The match is exact and case-sensitive, so "float" is unknown. type is written only on a match
// and keeps its old value when the result is false.
bool ParseParameterType(const std::string& text, AnimatorParameterType& type) {
    static const std::pair<const char*, AnimatorParameterType> kTypes[] = {
        {"Float", AnimatorParameterType::Float}, {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}};
    for (const auto& [name, t] : kTypes)
        if (text == name) {
            type = t;
            return true;
        }
    return false;
}

// Has the same contract as ParseParameterType: mode is left alone unless the text matches exactly.
bool ParseMode(const std::string& text, AnimatorConditionMode& mode) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, m] : kModes)
        if (text == name) {
            mode = m;
            return true;
        }
    return false;
}

// Appends the states in listed order and stops at the first bad one with error set. Each accepted
// state is pushed before the next is read, so states.size() in the message is the zero-based index
// of the entry at fault.
bool ParseStates(const json::Value& d, std::vector<AnimatorState>& states, std::string& error) {
    for (const json::Value& s : json::Items(d, "states")) {
        AnimatorState state;
        const json::Value& stateName = json::Member(s, "name");
        const json::Value& length = json::Member(s, "length");
        if (!stateName.is_string() || !NonNegative(length)) {
            error = "animator state " + std::to_string(states.size()) + " needs a text \"name\" and a \"length\" of 0 or more";
            return false;
        }
        state.name = stateName.get<std::string>();
        // Transitions, the default state and FindState refer to a state by name alone, so a second
        // state of the same name could not be reached through them.
        if (std::any_of(states.begin(), states.end(), [&](const AnimatorState& o) { return o.name == state.name; })) {
            error = "animator state \"" + state.name + "\" listed twice";
            return false;
        }
        // Without a "clip", the state's own name serves as the clip name, so an override set for
        // "Idle" applies to a state "Idle" that names no clip.
        state.clip = json::ReadString(s, "clip", state.name);
        state.length = length.get<float>();
        state.loop = json::ReadBool(s, "loop", false);
        state.speed = json::ReadFloat(s, "speed", 1.0f);
        if (!std::isfinite(state.speed)) {
            error = "animator state \"" + state.name + "\": \"speed\" is not a finite number";
            return false;
        }
        // Must follow the reading of state.length, which is the upper bound for the event times.
        if (!ParseClipEvents(s, state.length, state.events)) {
            error = "animator state \"" + state.name + "\": an event needs a \"time\" inside the clip and a text \"function\"";
            return false;
        }
        states.push_back(std::move(state));
    }
    return true;
}

// Needs the finished state list of this layer and all parameters, since names are checked against
// them on the spot. States of other layers are not known here, so a transition stays within its
// layer.
bool ParseTransitions(const json::Value& d, const std::vector<AnimatorState>& states,
                      const std::vector<AnimatorControllerParameter>& parameters,
                      std::vector<AnimatorTransition>& transitions, std::string& error) {
    auto known = [&](const std::string& n) {
        return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == n; });
    };
    for (const json::Value& t : json::Items(d, "transitions")) {
        AnimatorTransition transition;
        transition.from = json::ReadString(t, "from", "");
        transition.to = json::ReadString(t, "to", "");
        const std::string where = "animator transition " + std::to_string(transitions.size());
        // An empty "from" is allowed and marks an any-state transition, while "to" must always
        // name a state. With states Idle and Hit, {"to": "Hit"} passes this check and {"from":
        // "Idle"} fails it.
        if (!known(transition.to) || (!transition.from.empty() && !known(transition.from))) {
            error = where + " joins a state that is not listed (\"" + transition.from + "\" -> \"" + transition.to + "\")";
            return false;
        }
        transition.duration = json::ReadFloat(t, "duration", 0.0f);
        transition.canTransitionToSelf = json::ReadBool(t, "canTransitionToSelf", false);
        const json::Value& exitTime = json::Member(t, "exitTime");
        // Presence matters, not just the value: an "exitTime" of 0 sets hasExitTime, while an
        // absent or null one leaves the transition to its conditions. There is no upper limit,
        // because normalised time counts whole loops; 2.5 means halfway through the third pass.
        if (!exitTime.is_null()) {
            if (!NonNegative(exitTime)) {
                error = where + ": \"exitTime\" must be a number of 0 or more";
                return false;
            }
            transition.hasExitTime = true;
            transition.exitTime = exitTime.get<float>();
        }
        if (!std::isfinite(transition.duration) || transition.duration < 0) {
            error = where + ": \"duration\" must be a number of 0 or more";
            return false;
        }
        for (const json::Value& c : json::Items(t, "conditions")) {
            AnimatorCondition condition;
            condition.parameter = json::ReadString(c, "parameter", "");
            condition.threshold = json::ReadFloat(c, "threshold", 0.0f);
            const auto p = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const AnimatorControllerParameter& q) { return q.name == condition.parameter; });
            // The end test guards the uses of p below. A missing "mode" is read as If, which suits
            // only Bool and Trigger, so a condition on a Float or Int that leaves it out is
            // refused by the type check that follows.
            if (p == parameters.end() || !ParseMode(json::ReadString(c, "mode", "If"), condition.mode)) {
                error = where + ": a condition needs a declared \"parameter\" and a known \"mode\" (\"" +
                        condition.parameter + "\")";
                return false;
            }
            const bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
            const bool flagMode = condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
            // If and IfNot go with Bool and Trigger, the four comparing modes with Float and Int.
            // Greater on a Bool gives flag true and flagMode false, so it is refused. Float and
            // Int are not told apart: Equals on a Float is accepted.
            if (flag != flagMode) {
                error = where + ": the mode of a condition on \"" + condition.parameter + "\" does not suit its type";
                return false;
            }
            transition.conditions.push_back(std::move(condition));
        }
        // With nothing to test, such a transition would hold at every evaluation and leave its
        // source state at once.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            error = where + " has neither conditions nor an exit time";
            return false;
        }
        transitions.push_back(std::move(transition));
    }
    return true;
}

// The steps build on each other: the default state and the transitions are checked against the
// states read first. On failure layer is left partly filled, and the caller must discard it.
bool ParseLayer(std::string name, const json::Value& d, const std::vector<AnimatorControllerParameter>& parameters,
                AnimatorLayer& layer, std::string& error) {
    layer.name = std::move(name);
    if (!ParseStates(d, layer.states, error)) return false;
    layer.defaultState = json::ReadString(d, "defaultState", layer.states.empty() ? "" : layer.states.front().name);
    // A layer without states skips this check, as no name could satisfy it. Any transition listed
    // in such a layer still fails, having no state to lead to.
    if (!layer.states.empty() && std::none_of(layer.states.begin(), layer.states.end(),
                                              [&](const AnimatorState& s) { return s.name == layer.defaultState; })) {
        error = "animator \"defaultState\" \"" + layer.defaultState + "\" is not one of its states";
        return false;
    }
    return ParseTransitions(d, layer.states, parameters, layer.transitions, error);
}
}  // namespace

// Builds a single layer with no transitions or parameters. Nothing is validated here, unlike in
// FromDescription, so the caller answers for unique state names and an existing default. The layer
// name has to equal Animator::kBaseLayer, because full-path hashes are made from it.
AnimatorController::AnimatorController(std::string name, std::vector<AnimatorState> states, std::string defaultState)
    : name_(std::move(name)) {
    layers_.push_back(AnimatorLayer{"Base Layer", std::move(states), std::move(defaultState), {}});
}

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorLayer> layers,
                                       std::vector<AnimatorControllerParameter> parameters)
    : name_(std::move(name)), layers_(std::move(layers)), parameters_(std::move(parameters)) {
    // Tests the member, since the argument has been moved from. After either constructor there is
    // at least one layer.
    if (layers_.empty()) layers_.push_back(AnimatorLayer{"Base Layer", {}, "", {}});
}

// The pointer refers to the controller's own storage, so it must not outlive the controller. Null
// when no state has exactly that name.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states())
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    for (const AnimatorControllerParameter& p : parameters_)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// Parameters are read first because the conditions in every layer are checked against them. The
// top-level object then doubles as the base layer, and "layers" adds further ones after it. The
// first failure returns null with error set, and no controller is constructed.
std::shared_ptr<AnimatorController> AnimatorController::FromDescription(std::string name, const json::Value& d,
                                                                         std::string& error) {
    if (!d.is_object() || !json::Member(d, "states").is_array()) {
        error = "animator controller needs a \"states\" array";
        return nullptr;
    }
    std::vector<AnimatorControllerParameter> parameters;
    for (const json::Value& p : json::Items(d, "parameters")) {
        AnimatorControllerParameter parameter;
        parameter.name = json::ReadString(p, "name", "");
        // A missing "type" means Float. ParseParameterType fills parameter.type as part of this
        // test.
        if (parameter.name.empty() || !ParseParameterType(json::ReadString(p, "type", "Float"), parameter.type) ||
            std::any_of(parameters.begin(), parameters.end(),
                        [&](const AnimatorControllerParameter& o) { return o.name == parameter.name; })) {
            error = "animator parameter " + std::to_string(parameters.size()) +
                    " needs a unique text \"name\" and a \"type\" of Float, Int, Bool or Trigger";
            return nullptr;
        }
        const json::Value& value = json::Member(p, "default");
        if (!value.is_null() && !(value.is_number() || value.is_boolean())) {
            error = "animator parameter \"" + parameter.name + "\": \"default\" is not a number or a bool";
            return nullptr;
        }
        // The same member is read in three forms whatever the declared type is, so a user of the
        // parameter picks the field that matches type.
        parameter.defaultFloat = json::ReadFloat(p, "default", 0.0f);
        parameter.defaultInt = static_cast<int32_t>(json::ReadInt(p, "default", 0));
        parameter.defaultBool = json::ReadBool(p, "default", false);
        parameters.push_back(std::move(parameter));
    }
    // The base layer takes index 0 before the loop starts. An entry in "layers" named "Base Layer"
    // is therefore a duplicate, and the first entry is reported as layer 1.
    std::vector<AnimatorLayer> layers(1);
    if (!ParseLayer("Base Layer", d, parameters, layers.front(), error)) return nullptr;
    for (const json::Value& l : json::Items(d, "layers")) {
        AnimatorLayer layer;
        const std::string layerName = json::ReadString(l, "name", "");
        if (layerName.empty() || std::any_of(layers.begin(), layers.end(), [&](const AnimatorLayer& o) { return o.name == layerName; })) {
            error = "animator layer " + std::to_string(layers.size()) + " needs a unique text \"name\"";
            return nullptr;
        }
        if (!ParseLayer(layerName, l, parameters, layer, error)) {
            // Puts the layer in front of the inner message, for example: layer "Upper": animator
            // state "Aim" listed twice. Errors of the base layer carry no such prefix.
            error = "layer \"" + layerName + "\": " + error;
            return nullptr;
        }
        layers.push_back(std::move(layer));
    }
    return std::make_shared<AnimatorController>(std::move(name), std::move(layers), std::move(parameters));
}

// Keeps one entry per clip name and never stores a null clip, so a null from Get can only mean
// that there is no mapping. Removing a name that is not mapped does nothing.
void AnimatorOverrideController::Set(const std::string& clipName, std::shared_ptr<AnimationClip> clip) {
    auto at = std::find_if(overrides_.begin(), overrides_.end(), [&](const auto& o) { return o.first == clipName; });
    if (!clip) {
        if (at != overrides_.end()) overrides_.erase(at);
        return;
    }
    if (at != overrides_.end()) at->second = std::move(clip);
    else overrides_.emplace_back(clipName, std::move(clip));
}

// The returned pointer does not share ownership. Replacing or removing the mapping through Set may
// destroy the clip, so look it up again rather than keep it.
const AnimationClip* AnimatorOverrideController::Get(const std::string& clipName) const {
    for (const auto& [name, clip] : overrides_)
        if (name == clipName) return clip.get();
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::FromDescription(std::string name, const json::Value& d, std::string& error) {
    const json::Value& length = json::Member(d, "length");
    if (!d.is_object() || !NonNegative(length)) {
        error = "animation clip needs a \"length\" of 0 or more";
        return nullptr;
    }
    std::vector<AnimationEvent> events;
    // Event times are measured against this clip's own length, not that of a state it may replace.
    if (!ParseClipEvents(d, length.get<float>(), events)) {
        error = "animation clip: an event needs a \"time\" inside the clip and a text \"function\"";
        return nullptr;
    }
    return std::make_shared<AnimationClip>(std::move(name), length.get<float>(), json::ReadBool(d, "loop", false),
                                           std::move(events));
}

}  // namespace engine
