/*
 * Answers which roles a skill shape hits by narrowing the registry to candidates and then testing
 * each one against the shape. GetHitEntity and IsAttackRange measure edge to edge and take their
 * direction from SkillUtils::GetSearchDir, while CanBeAttacked and GetHitEntityByPosAngle work
 * from a yaw passed in. The shape tests come in two opposite senses: CanFilterBySector and
 * CanFilterByRectangle return true for a role inside, but the versions ending in 2 return true for
 * a role to leave out, so their callers negate them. Several lists are static and reused, so a
 * result has to be copied if it must outlive the next call.
 */
#include "presentation/skill/SkillSearchUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/scene/MathHelper.h"
#include "entities/DynamicEntity.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/skill/SkillSearchType.h"
#include "presentation/skill/SkillUtils.h"

using engine::Vector3;

namespace {

// NaN makes every ordered comparison false, so it would slip through some range tests and fail
// others; checking up front gives one predictable answer.
bool AllFinite(std::initializer_list<float> values, const char* operation) {
    for (float v : values)
        if (!std::isfinite(v)) {
            engine::Debug::LogError(std::string("SkillSearchUtils.") + operation +
                                    ": an angle, length or distance is not finite; nothing is searched");
            return false;
        }
    return true;
}

DynamicEntity* MovingRole(int64_t id) { return dynamic_cast<DynamicEntity*>(EntityMgr::Roles().GetRole(id)); }

// Accepts null, so the result of a failed dynamic_cast can be passed straight in.
bool IsCandidate(const DynamicEntity* e) { return e && e->Initilized() && !e->IsDispose() && e->isAbleToEnemy(); }

// The compass yaw of v (degrees clockwise from +z, 0 to 360).
float Bearing(Vector3 v) {
    // The vector must not have zero length, or the division gives NaN; CanFilterBySector2 rejects
    // that case first.
    float len = v.magnitude();
    float a = std::acos(std::clamp(v.z / len, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // acos covers just 0 to 180, so the sign of x picks the side: (1, 0, 0) gives 90 and (-1, 0,
    // 0) gives 270. Due north comes out as 360, which YawDifference treats the same as 0.
    return v.x > 0 ? a : 360 - a;
}

// a - b taken round the circle, -180 to 180.
float YawDifference(float a, float b) {
    // Example: 10 against 350 gives -340, which becomes 20, the short way across north.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Without this slack a target exactly on a rectangle's edge could measure slightly over 90 degrees
// and be dropped.
constexpr float kEdgeSlackDegrees = 0.01f;

// Holds the distance measured during filtering, so sorting does not compute it again for each
// comparison.
struct Scored {
    DynamicEntity* entity;
    float distance;
};

std::vector<int64_t>& HitList() {
    static std::vector<int64_t> list;
    return list;
}
// Kept apart from HitList, so a point search does not overwrite the result of a hit search.
std::vector<int64_t>& PointList() {
    static std::vector<int64_t> list;
    return list;
}

}  // namespace

float SkillSearchUtils::GetDistanceByXZ(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float SkillSearchUtils::CalculateDistance(Vector3 p, const Entity* caster, const Entity* role, bool igroneVolume) {
    if (!role) {
        engine::Debug::LogError("计算距离异常:null: no role to measure to");
        return 0;
    }
    float d = GetDistanceByXZ(p, role->Position());
    // The result goes negative when the two overlap: centres 3 apart with volumes 1 and 2.5 give
    // -0.5. Range tests of the form length > distance still accept that. A null caster counts as
    // having no volume.
    if (!igroneVolume) d -= role->Volume() + (caster ? caster->Volume() : 0.0f);
    return d;
}

float SkillSearchUtils::CalculateDistanceByPosAngle(Vector3 p, const Entity* role, bool igroneVolume) {
    if (!role) {
        engine::Debug::LogError("计算距离异常:null: no role to measure to");
        return 0;
    }
    float d = GetDistanceByXZ(p, role->Position());
    // Only the role's volume is taken off, because p is a bare point and not the edge of a body.
    if (!igroneVolume) d -= role->Volume();
    return d;
}

float SkillSearchUtils::AngleBetween(Vector3 a, Vector3 b) {
    float root = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (root < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp. The
    // result lies between 0 and 180 and has no side, so left and right of a direction measure
    // alike.
    return std::acos(std::clamp(Vector3::Dot(a, b) / root, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

float SkillSearchUtils::RectangleReach(float length, float width) {
    // Example: length 4 and width 6 give the root of 16 + 9, which is 5, plus the margin. The
    // margin matters because callers compare with a strict less-than.
    return std::sqrt(length * length + width * width / 4) + 1e-3f;  // the corners themselves included
}

// The caster must not be null, as it is read without a check. The returned list is refilled by the
// next call, so a loop over it must not call this method again.
const std::vector<DynamicEntity*>& SkillSearchUtils::GetMoveEntity(int64_t targetId, const DynamicEntity* caster,
                                                                  float radius) {
    static std::vector<Scored> scored;
    static std::vector<DynamicEntity*> out;
    scored.clear();
    out.clear();
    DynamicEntity* target = nullptr;
    const Vector3 from = caster->Position();
    const float casterVolume = caster->Volume();  // the same for every candidate
    for (const auto& [id, ref] : EntityMgr::Roles().AllRoles()) {
        auto* e = dynamic_cast<DynamicEntity*>(ref.get());
        if (e == caster || !IsCandidate(e)) continue;  // a caster is not its own target
        // Edge to edge, as CalculateDistance.
        float d = GetDistanceByXZ(from, e->Position()) - e->Volume() - casterVolume;
        // Written as a negation so that a NaN distance is also skipped. A role exactly at the
        // radius is out.
        if (!(d < radius)) continue;
        // The target is set aside so it can lead the list however far away it is, but it has to
        // pass the same tests as the rest.
        if (id == targetId)
            target = e;
        else
            scored.push_back({e, d});
    }
    // Nearest first, ties in registry (id) order; std::sort needs no buffer of its own.
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        // std::sort does not keep equal elements in order, so the id settles ties and the result
        // is the same on each call.
        return a.distance < b.distance || (a.distance == b.distance && a.entity->ID() < b.entity->ID());
    });
    if (target) out.push_back(target);
    for (const Scored& s : scored) out.push_back(s.entity);
    return out;
}

// Measures from origin, which need not be where the caster stands; the caster serves here only to
// be left out of its own search.
const std::vector<DynamicEntity*>& SkillSearchUtils::GetMoveEntity2(int64_t targetId, const DynamicEntity* caster,
                                                                   float radius, Vector3 origin) {
    static std::vector<DynamicEntity*> out;
    out.clear();
    DynamicEntity* target = nullptr;
    for (const auto& [id, ref] : EntityMgr::Roles().AllRoles()) {
        auto* e = dynamic_cast<DynamicEntity*>(ref.get());
        if (e == caster || !IsCandidate(e)) continue;
        if (!(CalculateDistanceByPosAngle(origin, e, false) < radius)) continue;
        if (id == targetId)
            target = e;
        else
            out.push_back(e);
    }
    // Inserting at the front shifts the others along without disturbing their registry order.
    if (target) out.insert(out.begin(), target);
    return out;
}

// True means inside. The sector can start ahead of the caster: forwardDistance moves its tip along
// the caster's forward, while the opening is still measured around direction.
bool SkillSearchUtils::CanFilterBySector(const DynamicEntity* caster, Vector3 direction, const Entity* target, float angle,
                                         float forwardDistance) {
    if (!caster || !target) return false;
    // An angle of 0 means all the way round here, as 360 does. The shortcut needs a tip that has
    // not moved, since a moved tip still excludes roles behind the caster.
    if ((angle == 0 || angle == 360) && forwardDistance <= 0) return true;
    Vector3 apex = caster->Position();
    const Vector3 toTarget = target->Position() - apex;
    if (forwardDistance > 0) {
        Vector3 forward = caster->Forward();
        // Measured from the caster itself, before the tip moves; a right angle to the side still
        // passes.
        if (Vector3::Dot(forward, toTarget) < 0) return false;  // behind the caster
        apex = apex + forward * forwardDistance;
    }
    // With direction along forward and the tip moved by 2, a role 1 ahead lies behind the tip at
    // 180 degrees, so an angle of 90 leaves it out.
    float a = AngleBetween(direction, target->Position() - apex);
    return (a >= 0 && a <= angle / 2) || (a >= 360 - angle / 2 && a <= 360);
}

// True means inside. After rejecting what lies behind, it checks the left, right and far edges in
// turn: from the middle of each edge, the way to the target may turn at most 90 degrees from the
// way back to the caster's side of that edge.
bool SkillSearchUtils::CanFilterByRectangle(const DynamicEntity* caster, const Entity* target, Vector3 direction,
                                            float length, float width) {
    if (!caster || !target) return false;
    // A zero direction gives LookRotation no heading, so the caster's forward takes its place.
    if (direction.sqrMagnitude() < 1e-10f) direction = caster->Forward();
    Vector3 s = caster->Position(), t = target->Position();
    // Both heights are dropped, so standing on a slope does not tilt the angles measured below.
    s.y = 0;
    t.y = 0;
    engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    Vector3 l = look * Vector3::left(), r = look * Vector3::right(), f = look * Vector3::forward();
    if (Vector3::Dot(direction, t - s) < 0) return false;
    // Edges are inside: a little slack for the rounding of the turned vectors.
    const float right = 90 + kEdgeSlackDegrees;
    Vector3 pl = s + l * (width / 2);
    if (AngleBetween(s - pl, t - pl) > right) return false;
    Vector3 pr = s + r * (width / 2);
    // Example looking along +z with width 4: the right edge's middle is at x = 2. A target at x =
    // 1, z = 5 measures about 79 degrees and stays, while one at x = 3 measures about 101 and is
    // rejected.
    if (AngleBetween(s - pr, t - pr) > right) return false;
    Vector3 pf = s + f * length;
    if (AngleBetween(s - pf, t - pf) > right) return false;
    return true;
}

bool SkillSearchUtils::CanFilterBySector2(Vector3 apex, const Entity* target, float angle, float searchAngle) {
    if (!target) return false;
    Vector3 v = target->Position() - apex;
    if (v.sqrMagnitude() < 1e-12f) return false;  // at the apex
    // Example: a searchAngle of 350 and a bearing of 10 differ by 20, so an angle of 60 keeps the
    // target, because half of it is 30.
    return std::fabs(YawDifference(searchAngle, Bearing(v))) > angle / 2;
}

bool SkillSearchUtils::CanFilterBySector2(const Entity* actor, const Entity* target, float angle, float searchAngle) {
    // False means not excluded, so a missing actor filters nobody out.
    if (!actor) return false;
    return CanFilterBySector2(actor->Position(), target, angle, searchAngle);
}

// The corners must follow one another round the outline, clockwise or not. Opposite edges then run
// in opposite directions, so a point between them gets the same sign from both and the product is
// positive. For a square of side 2 from the origin, (1, 1) gives -2 times -2 and is in, while (3,
// 1) gives -6 times 2 and is out. A point on an edge gives 0 and counts as inside.
bool SkillSearchUtils::isInRe(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p) {
    auto cross = [](Vector3 a, Vector3 b, Vector3 q) { return (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x); };
    return cross(p1, p2, p) * cross(p3, p4, p) >= 0 && cross(p2, p3, p) * cross(p4, p1, p) >= 0;
}

bool SkillSearchUtils::CanFilterByRectangle2(const Entity* target, Vector3 start, float angleY, float length, float width) {
    // A missing target is excluded here, unlike in CanFilterBySector2.
    if (!target) return true;
    // The target's offset from the start, turned into the rectangle's frame (forward = yaw).
    Vector3 offset = target->Position() - start;
    offset.y = 0;
    // Turning back by the yaw makes z the distance ahead and x the distance sideways, so plain
    // range checks suffice. With a yaw of 90, an offset of 5 along +x becomes 5 along z.
    Vector3 local = engine::Quaternion::AngleAxis(-angleY, Vector3::up()) * offset;
    const float eps = 1e-4f;
    bool inside = local.z >= -eps && local.z <= length + eps && std::fabs(local.x) <= width / 2 + eps;
    return !inside;
}

// Hits keep the order of GetMoveEntity, so the chosen target leads when it is hit and the others
// follow by distance.
const std::vector<int64_t>& SkillSearchUtils::GetHitEntity(int64_t casterId, int64_t targetId, int32_t type, float angle,
                                                           float length, float forwardDistance) {
    std::vector<int64_t>& hits = HitList();
    hits.clear();
    if (!AllFinite({angle, length, forwardDistance}, "GetHitEntity")) return hits;
    DynamicEntity* caster = MovingRole(casterId);
    if (!caster) return hits;
    DynamicEntity* target = MovingRole(targetId);
    // A locked target needs no candidate list or direction, so it is settled before either is
    // built.
    if (type == SkillSearchType::LockTarget) {
        if (target && target->isAbleToEnemy() && length > CalculateDistance(caster->Position(), caster, target, false))
            hits.push_back(targetId);
        return hits;
    }
    // For a rectangle the angle argument carries the width and forwardDistance plays no part. The
    // radius only has to be wide enough, since the shape test below makes the exact cut.
    const float radius = type == SkillSearchType::Rectangle ? RectangleReach(length, angle) : length + forwardDistance;
    const std::vector<DynamicEntity*>& candidates = GetMoveEntity(targetId, caster, radius);
    int64_t dirTarget = targetId;
    // With no target the front candidate is the nearest one, and the shape is aimed at it.
    if (!target && !candidates.empty()) dirTarget = candidates.front()->ID();
    Vector3 direction = MathHelper::Normalize(SkillUtils::GetSearchDir(caster, dirTarget, length));
    const Vector3 from = caster->Position();
    for (DynamicEntity* e : candidates) {
        bool keep = true;
        float d = CalculateDistance(from, caster, e, false);
        switch (type) {
            case SkillSearchType::Sector:
            case SkillSearchType::Circle:
                keep = length + forwardDistance > d && CanFilterBySector(caster, direction, e, angle, forwardDistance);
                break;
            case SkillSearchType::Rectangle:
                keep = radius > d && CanFilterByRectangle(caster, e, direction, length, angle);
                break;
            // A type not listed keeps each candidate within the radius, whereas IsAttackRange
            // answers false for it.
            default:
                break;
        }
        if (keep) hits.push_back(e->ID());
    }
    return hits;
}

// Tests a single pair without building a list, using the same edge-to-edge distance and shape
// tests as GetHitEntity.
bool SkillSearchUtils::IsAttackRange(int64_t casterId, int64_t targetId, int32_t type, float angle, float length,
                                     float forwardDistance) {
    if (!AllFinite({angle, length, forwardDistance}, "IsAttackRange")) return false;
    DynamicEntity* caster = MovingRole(casterId);
    DynamicEntity* target = MovingRole(targetId);
    if (!caster || !target || !target->isAbleToEnemy()) return false;
    float dist = CalculateDistance(caster->Position(), caster, target, false);
    Vector3 direction = MathHelper::Normalize(SkillUtils::GetSearchDir(caster, targetId, length));
    switch (type) {
        case SkillSearchType::Sector:
            return dist < length + forwardDistance && CanFilterBySector(caster, direction, target, angle, forwardDistance);
        // The angle argument is ignored and 360 passed instead. With a positive forwardDistance,
        // roles behind the caster are still left out.
        case SkillSearchType::Circle:
            return dist < length + forwardDistance && CanFilterBySector(caster, direction, target, 360, forwardDistance);
        case SkillSearchType::Rectangle:
            return dist < RectangleReach(length, angle) && CanFilterByRectangle(caster, target, direction, length, angle);
        case SkillSearchType::LockTarget:
            return length > dist;
        default:
            return false;
    }
}

// Works from the yaw in casterAngle and measures centre to centre, so volumes add no reach. It
// does not ask isAbleToEnemy; callers that care must do so themselves.
bool SkillSearchUtils::CanBeAttacked(int64_t casterId, int64_t targetId, int32_t type, float angle, float length,
                                     float casterAngle) {
    if (!AllFinite({angle, length, casterAngle}, "CanBeAttacked")) return false;
    DynamicEntity* caster = MovingRole(casterId);
    DynamicEntity* target = MovingRole(targetId);
    if (!caster || !target) return false;
    const Vector3 from = caster->Position();
    switch (type) {
        case SkillSearchType::Sector:
            return length >= GetDistanceByXZ(from, target->Position()) &&
                   !CanFilterBySector2(from, target, angle, casterAngle);
        case SkillSearchType::Rectangle:
            return !CanFilterByRectangle2(target, from, casterAngle, length, angle);
        case SkillSearchType::Circle:
            return length >= GetDistanceByXZ(from, target->Position());
        // Lock target ends up here too, so for it any two registered moving roles give true,
        // whatever the distance.
        default:
            return true;
    }
}

// Returns a list of its own, so unlike the result of GetHitEntity it stays valid through later
// searches.
std::vector<int64_t> SkillSearchUtils::GetHitEntityByPosAngle(int64_t casterId, int64_t targetId, int32_t type,
                                                              Vector3 origin, float angle, float length, float casterAngle) {
    std::vector<int64_t> hits;
    if (!AllFinite({origin.x, origin.y, origin.z, angle, length, casterAngle}, "GetHitEntityByPosAngle")) return hits;
    DynamicEntity* caster = MovingRole(casterId);
    if (!caster) return hits;
    if (angle <= 0) {
        // The body model's own yaw stands in for a missing angle.
        engine::GameObject* body = caster->Body();
        angle = body ? body->transform()->localEulerAngles().y : 0.0f;
    }
    if (type == SkillSearchType::LockTarget) {
        DynamicEntity* target = MovingRole(targetId);
        if (target && target->isAbleToEnemy() && length > CalculateDistance(caster->Position(), caster, target, false))
            hits.push_back(targetId);
        return hits;
    }
    const float radius = type == SkillSearchType::Rectangle ? RectangleReach(length, angle) : length;
    const Vector3 from = caster->Position();
    // Apart from the target in front, hits come in registry order and not by distance.
    for (DynamicEntity* e : GetMoveEntity2(targetId, caster, radius, origin)) {
        bool pass = true;
        switch (type) {
            case SkillSearchType::Sector:
                pass = length >= GetDistanceByXZ(from, e->Position()) && !CanFilterBySector2(origin, e, angle, casterAngle);
                break;
            case SkillSearchType::Rectangle:
                pass = !CanFilterByRectangle2(e, from, casterAngle, length, angle);
                break;
            case SkillSearchType::Circle:
                pass = length >= CalculateDistanceByPosAngle(origin, e, false);
                break;
            default:
                break;
        }
        if (pass) hits.push_back(e->ID());
    }
    return hits;
}

const std::vector<int64_t>& SkillSearchUtils::GetEntitysByPoint(Vector3 point, float range, bool hasCanSearch,
                                                                bool leaveTargetSort) {
    std::vector<int64_t>& out = PointList();
    out.clear();
    if (!AllFinite({point.x, point.y, point.z, range}, "GetEntitysByPoint")) return out;
    RolesPool& roles = EntityMgr::Roles();
    const int64_t player = roles.PlayerID;
    // A player id of 0 means there is no main player, so nobody is skipped on that account.
    const Actor* me = player != 0 ? roles.GetRole(player) : nullptr;
    for (const auto& [id, ref] : roles.AllRoles()) {
        auto* e = dynamic_cast<DynamicEntity*>(ref.get());
        if (!e || (player != 0 && id == player) || !e->Initilized() || e->IsDispose()) continue;
        if (hasCanSearch && !e->isAbleToEnemy()) continue;
        // Strict and centre to centre: a role exactly at range is out.
        if (range > GetDistanceByXZ(point, e->Position())) out.push_back(id);
    }
    if (leaveTargetSort) {
        // A player id without a registered role also falls back to the point.
        const Vector3 from = me ? me->Position() : point;
        // The comparison looks up each id without a null check, which relies on the ids having
        // just been collected from the same registry; no role may be removed in between. Equal
        // distances fall back to the lower id for a fixed order.
        std::sort(out.begin(), out.end(), [&](int64_t a, int64_t b) {
            float da = GetDistanceByXZ(from, roles.GetRole(a)->Position()), db = GetDistanceByXZ(from, roles.GetRole(b)->Position());
            return da < db || (da == db && a < b);
        });
    }
    return out;
}
