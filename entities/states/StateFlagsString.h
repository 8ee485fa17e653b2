#pragma once
// The names of the StateFlags members, each worked out once and kept, so states are keyed and
// compared with the same string objects every time. Main thread.
#include <cstdint>
#include <string>

#include "entities/states/StateFlags.h"

class StateFlagsString {
public:
    static const std::string& Idle() { return FlagsToString(StateFlags::Idle); }
    static const std::string& Run() { return FlagsToString(StateFlags::Run); }
    static const std::string& Dead() { return FlagsToString(StateFlags::Dead); }
    static const std::string& Destroy() { return FlagsToString(StateFlags::Destroy); }
    static const std::string& BeAttack() { return FlagsToString(StateFlags::BeAttack); }
    static const std::string& Attack() { return FlagsToString(StateFlags::Attack); }
    static const std::string& NormalAttack() { return FlagsToString(StateFlags::NormalAttack); }
    static const std::string& SkillAttack() { return FlagsToString(StateFlags::SkillAttack); }
    static const std::string& BreakAttack() { return FlagsToString(StateFlags::BreakAttack); }
    static const std::string& BreakMove() { return FlagsToString(StateFlags::BreakMove); }
    static const std::string& Control() { return FlagsToString(StateFlags::Control); }
    static const std::string& Resume() { return FlagsToString(StateFlags::Resume); }
    static const std::string& Revive() { return FlagsToString(StateFlags::Revive); }
    static const std::string& Float() { return FlagsToString(StateFlags::Float); }
    static const std::string& Jump() { return FlagsToString(StateFlags::Jump); }
    static const std::string& AnyMotion() { return FlagsToString(StateFlags::AnyMotion); }
    static const std::string& Follow() { return FlagsToString(StateFlags::Follow); }
    static const std::string& Sit() { return FlagsToString(StateFlags::Sit); }
    static const std::string& Merge() { return FlagsToString(StateFlags::Merge); }
    static const std::string& CrawlIdle() { return FlagsToString(StateFlags::CrawlIdle); }
    static const std::string& Crawl() { return FlagsToString(StateFlags::Crawl); }
    static const std::string& ReHit() { return FlagsToString(StateFlags::ReHit); }
    static const std::string& Invincible() { return FlagsToString(StateFlags::Invincible); }
    static const std::string& Buff() { return FlagsToString(StateFlags::Buff); }

    // The member's name for its value; a value that is no member gives its decimal text ("24"),
    // which names no state. The reference stays valid until quit.
    static const std::string& FlagsToString(int32_t value);
    static const std::string& FlagsToString(StateFlags flag) { return FlagsToString(static_cast<int32_t>(flag)); }
};
