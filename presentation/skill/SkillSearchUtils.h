#pragma once
// Which roles a skill shape covers, whether one role is inside it, and which roles stand near
// a point, answered from the live entities of the role registry (EntityMgr::Roles). Shapes are
// SkillSearchType values: sector, rectangle (the angle argument is then its width), circle
// and lock target.
//
// A candidate is a registered moving-role entity (DynamicEntity) other than the caster that is
// initialised and answers isAbleToEnemy. Distances are on the ground (x and z); "edge to edge" subtracts the
// two volumes. Bearings are compass yaws (clockwise from +z) and their differences are taken
// round the circle (-180 to 180), so a sector across north finds what is in it. A rectangle
// given by a start and a yaw holds the targets whose offset from the start, turned into the
// rectangle's frame, lies within its length ahead and half its width to either side; the
// searches that pre-filter rectangles by distance reach its far corners.
//
// Lengths, distances and angles that are not finite are refused with a logged error (empty
// lists, false). GetHitEntity and GetEntitysByPoint return one shared list each, cleared and
// refilled by the next call of the same operation. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"

class DynamicEntity;
class Entity;

class SkillSearchUtils {
public:
    static const std::vector<int64_t>& GetHitEntity(int64_t casterId, int64_t targetId, int32_t searchType, float angle,
                                                    float length, float forwardDistance);
    static bool IsAttackRange(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                              float forwardDistance);
    static bool CanBeAttacked(int64_t casterId, int64_t targetId, int32_t searchType, float angle, float length,
                              float casterAngle);
    static std::vector<int64_t> GetHitEntityByPosAngle(int64_t casterId, int64_t targetId, int32_t searchType,
                                                       engine::Vector3 origin, float angle, float length, float casterAngle);
    // Roles other than the main player within range of the point (volumes ignored). With
    // hasCanSearch only those that answer isAbleToEnemy, else every initialised moving role.
    // leaveTargetSort: nearest the main player first (nearest the point without one).
    static const std::vector<int64_t>& GetEntitysByPoint(engine::Vector3 point, float range, bool hasCanSearch,
                                                         bool leaveTargetSort);
    static float GetDistanceByXZ(engine::Vector3 a, engine::Vector3 b);
    // Ground distance from p to the role, minus both volumes unless igroneVolume; 0 (logged)
    // without a role.
    static float CalculateDistance(engine::Vector3 p, const Entity* caster, const Entity* role, bool igroneVolume);
    static float CalculateDistanceByPosAngle(engine::Vector3 p, const Entity* role, bool igroneVolume);

    // ---- the shape tests ----
    static bool CanFilterBySector(const DynamicEntity* caster, engine::Vector3 direction, const Entity* target, float angle,
                                  float forwardDistance);
    static bool CanFilterByRectangle(const DynamicEntity* caster, const Entity* target, engine::Vector3 direction,
                                     float length, float width);
    // Excluded (true) when the target's bearing from apex differs from searchAngle by more than
    // angle / 2; a missing target, or one at the apex, is not excluded.
    static bool CanFilterBySector2(engine::Vector3 apex, const Entity* target, float angle, float searchAngle);
    static bool CanFilterBySector2(const Entity* actor, const Entity* target, float angle, float searchAngle);
    // Excluded (true) unless the target lies in the rectangle from start along yaw angleY.
    static bool CanFilterByRectangle2(const Entity* target, engine::Vector3 start, float angleY, float length, float width);
    static bool isInRe(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, engine::Vector3 p4, engine::Vector3 p);
    // The angle in degrees between two vectors (0 when either is about zero).
    static float AngleBetween(engine::Vector3 a, engine::Vector3 b);
    // The radius that reaches a rectangle's far corners from its start.
    static float RectangleReach(float length, float width);

private:
    // Candidates edge to edge within radius of the caster: the target first, the others
    // nearest first (a shared scratch list).
    static const std::vector<DynamicEntity*>& GetMoveEntity(int64_t targetId, const DynamicEntity* caster, float radius);
    // Candidates within radius of origin (their volume subtracted), registry order, the
    // target first.
    static const std::vector<DynamicEntity*>& GetMoveEntity2(int64_t targetId, const DynamicEntity* caster, float radius,
                                                            engine::Vector3 origin);
};
