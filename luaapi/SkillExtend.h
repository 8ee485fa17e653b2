#pragma once
// The scripts' skill facade (Lua "SkillExtend"): the target searches of a skill, distances,
// dodge, trap and bullet positions, a free point beside a target, the hit flash and the pooled
// combat records. Static, no state; main thread.
//
// Roles are looked up in the dynamic registry. A distance to a missing role is kMissingDistance;
// the other members answer what the search and position helpers answer for missing roles.
// GetPointByTargetAround draws from the engine's shared random source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

struct lua_State;
class AttackData;
class BeAttackData;
class BuffStateData;

class SkillExtend {
public:
    static constexpr float kMissingDistance = 999999;

    static std::vector<int64_t> GetHitEntity(int64_t casterId, int64_t targetId, int32_t searchType, float angle,
                                             float length, float forwarDis);
    static std::vector<int64_t> GetHitEntityByPosAngle(int64_t casterId, int64_t targetId, int32_t searchType, float x,
                                                       float y, float z, float angle, float length, float casterAngle);
    static std::vector<int64_t> GetEntitysByPoint(float x, float y, float z, float range, bool hasCanSearch,
                                                  bool leaveMeSort);
    static bool IsAttackRange(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                              float forwarDis);
    static bool CanBeAttacked(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                              float casterAngle);
    // Whether the two are closer than their volumes plus dis; false when either is missing.
    static bool IsEnoughDisToCaster(int64_t casterId, int64_t targetId, float dis);
    // A point beside the target, its volume plus the caster's plus 1 away, in a random direction
    // with ground under it (ten tries; the last candidate when none has ground). The target
    // keeps the last angle drawn. The caster's position when the target is missing.
    static engine::Vector3 GetPointByTargetAround(int64_t casterId, int64_t targetId);
    static engine::Vector3 GetPosByCastSkill(int64_t casterId, int64_t victimId, int64_t targetId, float movestep);
    static engine::Vector3 GetTrapPos(int64_t casterId, int64_t targetId, int32_t bornType, float angle, float length);
    static engine::Vector3 GetBulletPos(int64_t casterId, int32_t bType, float length, float hight);
    static engine::Vector3 GetBulletTargetPos(int64_t casterId, int64_t targetId);
    static float GetDistanceByXZ(float ax, float ay, float az, float bx, float by, float bz);
    static float GetDistanceByXZEnityId(float x, float y, float z, int64_t id);
    static float RoleToRoleDistance(int64_t source, int64_t target);
    // A dodge of dis towards the target, ending one unit short of it when dis reaches it; along
    // the caster's forward without a target. Zero without a caster.
    static engine::Vector3 GetDodgePos(int64_t casterId, float dis, int64_t targetId);

    // The role's hit flash at once: 0.3 s of the colour at that strength. Nothing for a
    // missing role.
    static void HitColor(const std::string& color, int32_t pow, int64_t id);

    static std::shared_ptr<AttackData> GetAttackData();
    static std::shared_ptr<BeAttackData> GetBeAttackData();
    static std::shared_ptr<BuffStateData> GetBuffStateData();

    static void Bind(lua_State* L);
};
