#pragma once
// The direction in which a caster searches for skill targets. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

class DynamicEntity;

class SkillUtils {
public:
    // Zero without a caster; the caster's forward when there is no entity with the target id
    // or the target is farther (3D) than length; else target position - caster position. Not
    // normalised.
    static engine::Vector3 GetSearchDir(const DynamicEntity* caster, int64_t targetId, float length);
};
