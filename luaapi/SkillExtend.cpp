/*
 * Answers the skill questions of Lua scripts: who is hit, how far apart two roles are, and where a
 * dodge, trap, bullet or bystander goes. Scripts pass role ids and plain numbers; the members turn
 * ids into entities and coordinates into vectors, then compute the answer here or hand it to the
 * skill search and position helpers. No entity pointer is kept between calls, since a role may be
 * gone by the next one. Most members just read the scene, but GetPointByTargetAround stores an
 * angle on the target and HitColor starts an effect.
 */
#include "luaapi/SkillExtend.h"

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/DynamicEntity.h"
#include "entities/Role.h"
#include "entities/data/DataCachePoolMgr.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/lua/Facade.h"
#include "presentation/effects/RoleEffectArgs.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "presentation/skill/SkillPositionUtils.h"
#include "presentation/skill/SkillSearchUtils.h"

using engine::Vector3;

namespace {
// Null when the id finds no such entity. Members here test the result before using it, except
// GetPosByCastSkill, which passes it on as it is.
DynamicEntity* dynamicEntity(int64_t id) { return EntityLookup::GetRole<DynamicEntity>(id); }
// The unit vector along v; zero when v is about zero.
Vector3 unit(Vector3 v) {
    // The length is checked before dividing, so two roles on the same spot give a zero direction
    // and not NaN. For example (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    float m = v.magnitude();
    return m > engine::kVectorNormalizeEpsilon ? v / m : Vector3{};
}
}  // namespace

std::vector<int64_t> SkillExtend::GetHitEntity(int64_t casterId, int64_t targetId, int32_t searchType, float angle,
                                               float length, float forwarDis) {
    return SkillSearchUtils::GetHitEntity(casterId, targetId, searchType, angle, length, forwarDis);
}

std::vector<int64_t> SkillExtend::GetHitEntityByPosAngle(int64_t casterId, int64_t targetId, int32_t searchType, float x,
                                                         float y, float z, float angle, float length,
                                                         float casterAngle) {
    // Lua passes the point as three numbers; they are gathered into one vector here, in x, y, z
    // order.
    return SkillSearchUtils::GetHitEntityByPosAngle(casterId, targetId, searchType, {x, y, z}, angle, length,
                                                    casterAngle);
}

std::vector<int64_t> SkillExtend::GetEntitysByPoint(float x, float y, float z, float range, bool hasCanSearch,
                                                    bool leaveMeSort) {
    return SkillSearchUtils::GetEntitysByPoint({x, y, z}, range, hasCanSearch, leaveMeSort);
}

bool SkillExtend::IsAttackRange(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                                float forwarDis) {
    return SkillSearchUtils::IsAttackRange(casterId, targetId, searchType, angle, length, forwarDis);
}

bool SkillExtend::CanBeAttacked(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                                float casterAngle) {
    return SkillSearchUtils::CanBeAttacked(casterId, targetId, searchType, angle, length, casterAngle);
}

bool SkillExtend::IsEnoughDisToCaster(int64_t casterId, int64_t targetId, float dis) {
    DynamicEntity* caster = dynamicEntity(casterId);
    DynamicEntity* target = dynamicEntity(targetId);
    if (!caster || !target) return false;
    // Full 3D distance, height included, and strictly less. With volumes 1 and 0.5 and dis 2 the
    // limit is 3.5: a distance of 3.4 passes, exactly 3.5 does not.
    return Vector3::Distance(caster->Position(), target->Position()) < caster->Volume() + target->Volume() + dis;
}

Vector3 SkillExtend::GetPointByTargetAround(int64_t casterId, int64_t targetId) {
    DynamicEntity* caster = dynamicEntity(casterId);
    DynamicEntity* target = dynamicEntity(targetId);
    // Without a target there is nothing to stand beside, so the caster's own position is returned,
    // or kNoPosition when both are missing.
    if (!target) return caster ? caster->Position() : EntityLookup::kNoPosition;
    // Volumes 0.5 and 1 give 0.5 + 1 + 1 = 2.5, a gap of one unit between the two. A missing
    // caster counts as volume 0, and the point is still found.
    float r = (caster ? caster->Volume() : 0) + target->Volume() + 1;
    Vector3 candidate;
    // Declared outside the loop because the angle is needed after it, to be stored on the target
    // together with the candidate it belongs to.
    int32_t angle = 0;
    for (int tries = 0; tries < 10; ++tries) {
        angle = engine::Random::RangeInt(0, 360);
        // The turn is about the vertical axis and starts from the target's forward, so the angle
        // is relative to where the target faces, not to the world.
        Vector3 direction = unit(engine::Quaternion::AngleAxis(float(angle), Vector3{0, 1, 0}) * target->Forward());
        candidate = target->Position() + direction * r;
        // The ground lookup serves as a test alone: the candidate is returned at its own height
        // and is not moved down to the ground. Ten tries bound the cost where a target stands over
        // empty space.
        if (!(GameUtil::GetGround(candidate) == MathHelper::Invalid3)) break;
    }
    // Stored even when no try found ground, so it matches the returned point in both cases.
    target->SetRandomAroundAngle(float(angle));
    return candidate;
}

Vector3 SkillExtend::GetPosByCastSkill(int64_t casterId, int64_t victimId, int64_t targetId, float movestep) {
    // Missing entities go in as null pointers, so the helper decides what the answer is for them.
    return SkillMoveUtils::GetPosByCastSkill(dynamicEntity(casterId), dynamicEntity(victimId), dynamicEntity(targetId),
                                             movestep);
}

Vector3 SkillExtend::GetTrapPos(int64_t casterId, int64_t targetId, int32_t bornType, float angle, float length) {
    return SkillTrapUtils::GetTrapPos(casterId, targetId, bornType, angle, length);
}

Vector3 SkillExtend::GetBulletPos(int64_t casterId, int32_t bType, float length, float hight) {
    return SkillBulletUtils::GetBulletPos(casterId, bType, length, hight);
}

Vector3 SkillExtend::GetBulletTargetPos(int64_t casterId, int64_t targetId) {
    return SkillBulletUtils::GetBulletTargetPos(casterId, targetId);
}

float SkillExtend::GetDistanceByXZ(float ax, float ay, float az, float bx, float by, float bz) {
    return SkillSearchUtils::GetDistanceByXZ({ax, ay, az}, {bx, by, bz});
}

float SkillExtend::GetDistanceByXZEnityId(float x, float y, float z, int64_t id) {
    Role* role = EntityLookup::GetRole<Role>(id);
    return role ? SkillSearchUtils::GetDistanceByXZ({x, y, z}, role->Position()) : kMissingDistance;
}

// Looks up Actor and measures in full 3D, so a height difference counts. One missing side is
// enough for kMissingDistance.
float SkillExtend::RoleToRoleDistance(int64_t source, int64_t target) {
    Actor* a = EntityLookup::GetRole<Actor>(source);
    Actor* b = EntityLookup::GetRole<Actor>(target);
    return a && b ? Vector3::Distance(a->Position(), b->Position()) : kMissingDistance;
}

Vector3 SkillExtend::GetDodgePos(int64_t casterId, float dis, int64_t targetId) {
    DynamicEntity* caster = dynamicEntity(casterId);
    if (!caster) return Vector3{};
    if (DynamicEntity* target = dynamicEntity(targetId)) {
        Vector3 towards = target->Position() - caster->Position();
        Vector3 u = unit(towards);
        // With the target 4 units away and dis 5, the caster ends at 3, one unit before the
        // target. With dis 3 the helper picks the point along the same direction. When both stand
        // on one spot, u is zero and the target's position is returned.
        if (dis >= towards.magnitude()) return target->Position() - u;
        return SkillMoveUtils::getNonTargetPoint2(caster, u, dis, caster->AttackMoveTarget());
    }
    // Without a prefab and a target the caster does not dodge: the answer is where it stands now,
    // from its transform if there is one, else from the entity.
    if (!caster->Prefab()) {
        engine::Transform* t = caster->Transform();
        return t ? t->position() : caster->Position();
    }
    return SkillMoveUtils::getNonTargetPoint2(caster, caster->Forward(), dis, caster->AttackMoveTarget());
}

void SkillExtend::HitColor(const std::string& color, int32_t pow, int64_t id) {
    EntityLookup::Do<Role>(id, EntityLookup::Registry::Dynamic, [&](Role& role) {
        // A role can exist without an effect widget; then nothing plays and the colour text is not
        // parsed.
        if (RoleEffectWidget* widget = role.Effect())
            widget->PlayEffectImm(RoleEffectType::Hit,
                                  RoleEffectArgs::create({0.3f, GameUtil::StringToColor32(color), pow}));
    });
}

// The three record getters differ in the pool they draw from. The header can leave the record
// types incomplete because a shared_ptr does not need the full type to be declared or returned.
std::shared_ptr<AttackData> SkillExtend::GetAttackData() { return DataCachePoolMgr::GetCacheAttackData(); }
std::shared_ptr<BeAttackData> SkillExtend::GetBeAttackData() { return DataCachePoolMgr::GetCacheBeAttackData(); }
std::shared_ptr<BuffStateData> SkillExtend::GetBuffStateData() { return DataCachePoolMgr::GetCacheBuffStateData(); }

// The strings are the names scripts call and must stay stable. Arguments are matched by position,
// so reordering a member's parameters changes the meaning of existing script calls without a
// compile error.
void SkillExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "SkillExtend")
        .Function("GetHitEntity", &SkillExtend::GetHitEntity)
        .Function("GetHitEntityByPosAngle", &SkillExtend::GetHitEntityByPosAngle)
        .Function("GetEntitysByPoint", &SkillExtend::GetEntitysByPoint)
        .Function("IsAttackRange", &SkillExtend::IsAttackRange)
        .Function("CanBeAttacked", &SkillExtend::CanBeAttacked)
        .Function("IsEnoughDisToCaster", &SkillExtend::IsEnoughDisToCaster)
        .Function("GetPointByTargetAround", &SkillExtend::GetPointByTargetAround)
        .Function("GetPosByCastSkill", &SkillExtend::GetPosByCastSkill)
        .Function("GetTrapPos", &SkillExtend::GetTrapPos)
        .Function("GetBulletPos", &SkillExtend::GetBulletPos)
        .Function("GetBulletTargetPos", &SkillExtend::GetBulletTargetPos)
        .Function("GetDistanceByXZ", &SkillExtend::GetDistanceByXZ)
        .Function("GetDistanceByXZEnityId", &SkillExtend::GetDistanceByXZEnityId)
        .Function("RoleToRoleDistance", &SkillExtend::RoleToRoleDistance)
        .Function("GetDodgePos", &SkillExtend::GetDodgePos)
        .Function("HitColor", &SkillExtend::HitColor)
        .Function("GetAttackData", &SkillExtend::GetAttackData)
        .Function("GetBeAttackData", &SkillExtend::GetBeAttackData)
        .Function("GetBuffStateData", &SkillExtend::GetBuffStateData);
}
