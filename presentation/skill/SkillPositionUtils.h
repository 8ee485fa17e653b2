#pragma once
// World positions for bullets, skill moves (dashes, dodges) and traps, from the caster, its
// target and the ground. Missing casters give the zero vector; a point without walkable
// ground is MathHelper::Invalid3 where a ground point is asked for, and the sampling
// operations shorten a move until it ends on walkable ground. Values that are not finite are
// refused with a logged error (the zero vector). Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

class DynamicEntity;

class SkillBulletUtils {
public:
    // The caster's position + up x height + its forward x length (the type changes nothing).
    static engine::Vector3 GetBulletPos(int64_t casterId, int32_t bulletType, float length, float height);
    // The target's position raised by its model row's hitHeight and moved by hitOffsize along
    // the direction from the caster.
    static engine::Vector3 GetBulletTargetPos(int64_t casterId, int64_t targetId);
};

class SkillMoveUtils {
public:
    // The end point of a skill move of moveStep: towards a living victim until the two volumes
    // touch (at most moveStep), else a free move along the direction to a target that may be
    // attacked, or along the caster's forward.
    static engine::Vector3 GetPosByCastSkill(const DynamicEntity* caster, const DynamicEntity* victim,
                                             const DynamicEntity* target, float moveStep);
    // A dodge of moveStep from start along direction, shortened by 0.9 until it ends on
    // walkable ground.
    static engine::Vector3 getNonTargetPoint2(const DynamicEntity* caster, engine::Vector3 direction, float moveStep,
                                              engine::Vector3 start);
    static engine::Vector3 getNonTargetPoint(const DynamicEntity* caster, engine::Vector3 direction, float moveStep,
                                             engine::Vector3 start);
    static engine::Vector3 getTargetPoint(const DynamicEntity* caster, const DynamicEntity* victim, float moveStep,
                                          engine::Vector3 start);
};

class SkillTrapUtils {
public:
    // Target: at the target; Mine: at the caster; otherwise the ground length ahead along the
    // search direction turned by angle degrees (Invalid3 without walkable ground there).
    static engine::Vector3 GetTrapPos(int64_t casterId, int64_t targetId, int32_t bornType, float angle, float length);
};
