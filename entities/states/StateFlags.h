#pragma once
// The state ids of the role state machines. Plain ids, not bit flags: the machine never uses
// the numbers, only the member names (StateFlagsString), which key, compare and report states.
#include <cstdint>

enum class StateFlags : int32_t {
    Idle = 0,
    Run = 1,
    Dead = 2,
    Destroy = 3,
    BeAttack = 4,
    Attack = 5,
    NormalAttack = 6,
    SkillAttack = 7,
    BreakAttack = 8,
    BreakMove = 9,
    Control = 10,
    Resume = 11,
    Revive = 12,
    Float = 13,
    Jump = 14,
    AnyMotion = 15,
    Follow = 16,
    Sit = 17,
    Merge = 18,
    CrawlIdle = 19,
    Crawl = 20,
    ReHit = 21,
    Invincible = 22,
    Buff = 23,
};

// The locomotion mode a state belongs to.
enum class MoveFlags : int32_t { Normal = 1, Crawl = 2 };

// The answer to a change request.
enum class FSMChangeStatu : int32_t {
    Fail = 0,     // the current state refused
    Success = 1,
    Pause = 2,    // kept: the machine is paused (replayed on Resume), or a state's Complete asked
                  // and the request is served right after the change in progress
    Invalid = 3,  // no state of that name, or no machine
};
