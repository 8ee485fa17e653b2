/*
 * Names the placement codes as plain int32_t constants, so a number from a record compares with
 * them without a cast. The values are tied to that data: renumbering one would change where
 * existing records place their effects.
 */
#pragma once
// Where an effect is placed (an EffectData record's bindtype); SimpleEffect::setPosition gives
// each its placement.
#include <cstdint>

class EffectBindType {
public:
    static constexpr int32_t WorldSpace = 1;
    static constexpr int32_t CasterLocalSpace = 2;
    static constexpr int32_t TargetLocalSpace = 3;
    static constexpr int32_t CasterWorldSpace = 4;
    static constexpr int32_t TargetWorldSpace = 5;
    static constexpr int32_t CaseterBone = 6;
    static constexpr int32_t TargetBone = 7;
    static constexpr int32_t UIEFFECT = 8;
    static constexpr int32_t SELECT = 9;
    static constexpr int32_t CasterBillBoard = 10;
    static constexpr int32_t TargetBillBoard = 11;
    static constexpr int32_t TargetHPBillBoard = 12;
    static constexpr int32_t CasterLocalInitPos = 13;
};
