/*
 * Computes where bullets, skill moves and traps are placed, without keeping state between calls.
 * Operations that take ids resolve them through the role registry first and give the zero vector
 * when a needed role is missing. GetPosByCastSkill chooses the kind of move: getTargetPoint closes
 * in on a victim, while getNonTargetPoint hands a free move to the ground sampling in GameUtil.
 */
#include "presentation/skill/SkillPositionUtils.h"

#include <cmath>
#include <string>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/DynamicEntity.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "presentation/skill/SkillTrapBornType.h"
#include "presentation/skill/SkillUtils.h"

using engine::Vector3;

namespace {

bool AllFinite(std::initializer_list<float> values, const char* operation) {
    for (float v : values)
        if (!std::isfinite(v)) {
            engine::Debug::LogError(std::string(operation) + ": a length, height, angle or step is not finite; refused");
            return false;
        }
    return true;
}

// An unknown id and a role that is not a DynamicEntity both come back as null, so callers need
// just one check.
DynamicEntity* MovingRole(int64_t id) { return dynamic_cast<DynamicEntity*>(EntityMgr::Roles().GetRole(id)); }

}  // namespace

Vector3 SkillBulletUtils::GetBulletPos(int64_t casterId, int32_t /*bulletType*/, float length, float height) {
    if (!AllFinite({length, height}, "SkillBulletUtils.GetBulletPos")) return Vector3::zero();
    DynamicEntity* caster = MovingRole(casterId);
    if (!caster) return Vector3::zero();
    return caster->Position() + Vector3::up() * height + caster->Forward() * length;
}

Vector3 SkillBulletUtils::GetBulletTargetPos(int64_t casterId, int64_t targetId) {
    DynamicEntity* caster = MovingRole(casterId);
    DynamicEntity* target = MovingRole(targetId);
    if (!caster || !target) return Vector3::zero();
    // The heights are kept in this direction, so the offset also rises or falls between roles on
    // different levels. A positive hitOffsize lands beyond the target, a negative one on the
    // caster's side.
    Vector3 dir = MathHelper::Normalize(target->Position() - caster->Position());
    float hitHeight = 0, hitOffsize = 0;
    if (std::shared_ptr<RoleData> record = target->Data())
        if (const auto& row = record->Model()) {
            hitHeight = row->hitHeight;
            hitOffsize = row->hitOffsize;
        }
    return target->Position() + Vector3::up() * hitHeight + dir * hitOffsize;
}

Vector3 SkillMoveUtils::GetPosByCastSkill(const DynamicEntity* caster, const DynamicEntity* victim,
                                          const DynamicEntity* target, float moveStep) {
    if (!caster) return Vector3::zero();
    if (!AllFinite({moveStep}, "SkillMoveUtils.GetPosByCastSkill")) return Vector3::zero();
    const Vector3 src = caster->Position();
    // Zero has to end here, because getTargetPoint reads a step that is not positive as no limit
    // and would cross the whole gap.
    if (moveStep == 0) return src;
    if (victim) {
        FSMWidget* fsm = victim->FSM();
        if (!fsm) return Vector3::zero();
        BaseState* state = fsm->CurrentState();
        // A victim without a current state counts as living. Once a victim is given, target is not
        // consulted, even when the victim is dead.
        if (!state || (state->ActionFlag() != StateFlagsString::Dead() && state->ActionFlag() != StateFlagsString::Destroy()))
            return getTargetPoint(caster, victim, moveStep, src);
        // A dead or destroyed victim: a free move along the caster's forward.
    } else if (target && target->isAbleToEnemy()) {
        return getNonTargetPoint(caster, MathHelper::GetDirByXZ(src, target->Position()), moveStep, src);
    }
    return getNonTargetPoint(caster, caster->Forward(), moveStep, src);
}

Vector3 SkillMoveUtils::getNonTargetPoint(const DynamicEntity* /*caster*/, Vector3 direction, float moveStep, Vector3 start) {
    return GameUtil::GetSamplePoint2(start, direction, moveStep);
}

Vector3 SkillMoveUtils::getNonTargetPoint2(const DynamicEntity* /*caster*/, Vector3 direction, float moveStep, Vector3 start) {
    return GameUtil::GetSamplePoint3(start, direction, moveStep);
}

Vector3 SkillMoveUtils::getTargetPoint(const DynamicEntity* caster, const DynamicEntity* victim, float moveStep,
                                       Vector3 src) {
    Vector3 p = victim->Position();
    // If the victim stands off walkable ground, the aim becomes a sampled point on the way from
    // src to it.
    if (moveStep > 0 && MathHelper::IsInvalid(GameUtil::GetGround(p))) p = GameUtil::GetSamplePoint2(src, p - src, moveStep);
    float dist = (p - src).magnitude();
    float volumes = victim->Volume() + caster->Volume();
    float gap = dist - volumes;
    if (dist < volumes) return caster->Position();
    // Example: at distance 5 with volumes totalling 1.5 the gap is 3.5, so a moveStep of 2 moves 2
    // and a moveStep of 10 moves 3.5.
    float step = moveStep > 0 && moveStep < gap ? moveStep : gap;
    // Two roles without volume on the same spot pass the overlap test above; this keeps the
    // division below from dividing by zero.
    if (dist <= 1e-5f) return src;
    return src + (p - src) / dist * step;
}

Vector3 SkillTrapUtils::GetTrapPos(int64_t casterId, int64_t targetId, int32_t bornType, float angle, float length) {
    if (!AllFinite({angle, length}, "SkillTrapUtils.GetTrapPos")) return Vector3::zero();
    DynamicEntity* caster = MovingRole(casterId);
    if (!caster) return Vector3::zero();
    // A target that is no longer registered falls through to the search direction below instead of
    // failing.
    if (bornType == SkillTrapBornType::Target)
        if (const Actor* target = EntityMgr::Roles().GetRole(targetId)) return target->Position();
    if (bornType == SkillTrapBornType::Mine) return caster->Position();
    // Normalizing first leaves length alone to set how far ahead the trap goes.
    Vector3 dir = MathHelper::Normalize(SkillUtils::GetSearchDir(caster, targetId, length));
    dir = engine::Quaternion::AngleAxis(angle, Vector3::up()) * dir;
    return GameUtil::GetGround(caster->Position() + dir * length);
}
