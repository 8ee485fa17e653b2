#pragma once
// The material effects a role can play. Only Dissolve, Hit, FadeIn and FadeOut make an effect;
// the others name looks the client does not draw with an effect of its own.
#include <cstdint>

enum class RoleEffectType : int32_t { None = 0, Freeze = 1, Gray = 2, Dissolve = 3, Hit = 4, FadeIn = 5, FadeOut = 6 };
