/*
 * Looks the target up by id through the role registry on each call and hands back the raw offset
 * only while the target is within length, inclusive.
 */
#include "presentation/skill/SkillUtils.h"

#include "entities/Actor.h"
#include "entities/DynamicEntity.h"
#include "entities/registry/EntityMgr.h"

engine::Vector3 SkillUtils::GetSearchDir(const DynamicEntity* caster, int64_t targetId, float length) {
    if (!caster) return engine::Vector3::zero();
    const Actor* target = EntityMgr::Roles().GetRole(targetId);
    if (!target) return caster->Forward();
    engine::Vector3 offset = target->Position() - caster->Position();
    if (length < offset.magnitude()) return caster->Forward();
    return offset;
}
