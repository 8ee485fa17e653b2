#include "platform/engine/assets/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
bool NonNegative(const json::Value& v) { return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0; }
}  // namespace

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromDescription(std::string name, const json::Value& d,
                                                                         std::string& error) {
    if (!d.is_object() || !json::Member(d, "states").is_array()) {
        error = "animator controller needs a \"states\" array";
        return nullptr;
    }
    std::vector<AnimatorState> states;
    for (const json::Value& s : json::Items(d, "states")) {
        AnimatorState state;
        const json::Value& stateName = json::Member(s, "name");
        const json::Value& length = json::Member(s, "length");
        if (!stateName.is_string() || !NonNegative(length)) {
            error = "animator state " + std::to_string(states.size()) + " needs a text \"name\" and a \"length\" of 0 or more";
            return nullptr;
        }
        state.name = stateName.get<std::string>();
        if (std::any_of(states.begin(), states.end(), [&](const AnimatorState& o) { return o.name == state.name; })) {
            error = "animator state \"" + state.name + "\" listed twice";
            return nullptr;
        }
        state.length = length.get<float>();
        state.loop = json::ReadBool(s, "loop", false);
        state.speed = json::ReadFloat(s, "speed", 1.0f);
        if (!std::isfinite(state.speed)) {
            error = "animator state \"" + state.name + "\": \"speed\" is not a finite number";
            return nullptr;
        }
        for (const json::Value& e : json::Items(s, "events")) {
            const json::Value& time = json::Member(e, "time");
            const json::Value& function = json::Member(e, "function");
            if (!NonNegative(time) || time.get<float>() > state.length || !function.is_string()) {
                error = "animator state \"" + state.name + "\": an event needs a \"time\" inside the clip and a text \"function\"";
                return nullptr;
            }
            AnimationEvent event;
            event.time = time.get<float>();
            event.functionName = function.get<std::string>();
            event.stringParameter = json::ReadString(e, "string", "");
            event.floatParameter = json::ReadFloat(e, "float", 0.0f);
            event.intParameter = static_cast<int32_t>(json::ReadInt(e, "int", 0));
            state.events.push_back(std::move(event));
        }
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        states.push_back(std::move(state));
    }
    std::string defaultState = json::ReadString(d, "defaultState", states.empty() ? "" : states.front().name);
    if (!states.empty() && std::none_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == defaultState; })) {
        error = "animator \"defaultState\" \"" + defaultState + "\" is not one of its states";
        return nullptr;
    }
    return std::make_shared<AnimatorController>(std::move(name), std::move(states), std::move(defaultState));
}

}  // namespace engine
