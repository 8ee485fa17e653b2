/*
 * Turns state values into names through a table built up on first use.
 */
#include "entities/states/StateFlagsString.h"

#include <array>
#include <unordered_map>

namespace {
// The position is the enum value (Sit is 17), so the order must follow StateFlags.
constexpr std::array<const char*, 24> kNames = {
    "Idle",    "Run",     "Dead",   "Destroy", "BeAttack", "Attack",    "NormalAttack", "SkillAttack",
    "BreakAttack", "BreakMove", "Control", "Resume", "Revive", "Float", "Jump", "AnyMotion",
    "Follow",  "Sit",     "Merge",  "CrawlIdle", "Crawl",  "ReHit",     "Invincible",   "Buff"};
}  // namespace

const std::string& StateFlagsString::FlagsToString(int32_t value) {
    static std::unordered_map<int32_t, std::string> cacheStateFlagsString;
    auto at = cacheStateFlagsString.find(value);
    if (at != cacheStateFlagsString.end()) return at->second;
    const bool member = value >= 0 && value < static_cast<int32_t>(kNames.size());
    // Later inserts may rehash the map but do not move its elements, so references already given
    // out stay good.
    return cacheStateFlagsString.emplace(value, member ? kNames[value] : std::to_string(value)).first->second;
}
