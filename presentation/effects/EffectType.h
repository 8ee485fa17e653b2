#pragma once
// The effect kinds an EffectData record asks for (its etype).
#include <cstdint>

class EffectType {
public:
    static constexpr int32_t Simple = 1;
    static constexpr int32_t Path = 2;
    static constexpr int32_t pickUp = 3;
    static constexpr int32_t Line = 4;
    static constexpr int32_t Revolution = 5;
    static constexpr int32_t FullScreen = 6;
};
