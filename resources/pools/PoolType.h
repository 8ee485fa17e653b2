#pragma once
// How long a pool lives (PoolType) and what it holds (PoolUseType). A pool's class follows its
// use type; its type decides when the registry destroys it.
#include <cstdint>

namespace VelaBundle {

// Ordered by how long a pool lives: a task raises its type to the longest-living request's.
enum class PoolType : int32_t {
    None = 0,     // no pool: every request gets a fresh copy, destroyed when given back
    UseTime = 1,  // destroyed after its live time without use
    Level = 2,    // destroyed at the next level load
    Global = 3,   // kept until quit, with its bundles
};

enum class PoolUseType : int32_t { None = 0, Model = 1, UI = 2, Effect = 3, Atlas = 4, Audio = 5 };

// The enumerators' names ("UseTime", "Model"); "" for a value outside the enumeration.
const char* PoolTypeName(PoolType type);
const char* PoolUseTypeName(PoolUseType type);

}  // namespace VelaBundle
