#pragma once
// The small constant holders that go with the role records: the attribute codes of
// RoleData::ChangeBoolAttr, and the yes/no values of an attack's break and force-hit fields.
#include <cstdint>

class RoleDataAttr {
public:
    static constexpr int32_t BeHitMove = 1;
    static constexpr int32_t BeHitFloat = 2;
    static constexpr int32_t BeHitDown = 3;
    static constexpr int32_t BreakSkillAni = 4;
};

class AttackBreakType {
public:
    static constexpr int32_t YES = 1;
    static constexpr int32_t NO = 0;
};

class ForceHitType {
public:
    static constexpr int32_t YES = 1;
    static constexpr int32_t NO = 0;
};
