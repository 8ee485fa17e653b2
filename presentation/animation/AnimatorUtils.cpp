/*
 * Maps parameter ids to text through a function-local cache that is filled on first use and never
 * erased, so returned references survive later insertions.
 */
#include "presentation/animation/AnimatorUtils.h"

#include <array>
#include <unordered_map>

namespace {
// Indexed by the enum's value, so the order must follow AnimatorParameter: index 16 is "dead".
constexpr std::array<const char*, 23> kNames = {
    "defalut", "speed", "action", "hit",   "hit2",  "hitBack",  "hitFloat", "standFade",
    "sit",     "sitEnd", "revive", "sit2", "sit2down", "sit2up", "talk",   "talk1",
    "dead",    "dead2", "merge",  "jump",  "jumpEnd", "motion31", "motion32"};
}  // namespace

const std::string& AnimatorUtils::EnumToString(int32_t parameterId) {
    static std::unordered_map<int32_t, std::string> cacheAnimatorParameters;
    auto at = cacheAnimatorParameters.find(parameterId);
    if (at != cacheAnimatorParameters.end()) return at->second;
    const bool member = parameterId >= 0 && parameterId < static_cast<int32_t>(kNames.size());
    return cacheAnimatorParameters.emplace(parameterId, member ? kNames[parameterId] : std::to_string(parameterId))
        .first->second;
}
