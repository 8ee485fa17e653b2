/*
 * Turns positions ordered for a role id into walks or immediate placements. InitMove settles the
 * height and hands on to DoMove; DoMove and StopMove choose by distance between NavigateTo and
 * Kick. Each of these looks the role up anew by its id, so no role pointer is kept between calls.
 */
#include "entities/move/MoveHelper.h"

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/Role.h"
#include "entities/move/IMove.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/RoleStateBase.h"

using engine::Vector3;

namespace {

// The registered role of the id that may be moved by the server, or null.
Role* movableRole(int64_t id) {
    Role* role = EntityMgr::Roles().GetRole<Role>(id);
    if (!role || role->IsDispose() || role->HasMoveLockState()) return nullptr;
    return role;
}

}  // namespace

void MoveHelper::InitMove(int64_t id, Vector3 target) {
    if (MathHelper::IsInvalid(target)) return;
    Role* role = movableRole(id);
    if (!role) return;
    if (role->ignoreTerrain())
        target.y = role->Position().y;
    else
        target = GameUtil::GetGround(target);
    // Passing the role's own position as cur makes the distance in DoMove 0, so a starting move
    // never places a monster at once. If GetGround gave the invalid point, DoMove drops it.
    DoMove(id, role->Position(), target);
}

void MoveHelper::DoMove(int64_t id, Vector3 cur, Vector3 target, double /*preArriveTargetServerTime*/) {
    if (MathHelper::IsInvalid(target)) return;
    Role* role = movableRole(id);
    if (!role) return;
    const Vector3 position = role->Position();
    target.y = position.y;
    if (RoleStateBase::IsMonster(role) && Vector3::Distance(cur, position) > kMonsterKickDistance) {
        Kick(*role, Vector3(target.x, position.y, target.z));
        return;
    }
    role->NavigateTo(target, true);
}

void MoveHelper::StopMove(int64_t id, Vector3 cur) {
    Role* role = movableRole(id);
    if (!role) return;
    if (id == EntityMgr::Roles().PlayerID && MathHelper::IsInvalid(GameUtil::GetGround(cur))) return;
    const float distance = Vector3::Distance(role->Position(), cur);
    // At 0.05 or 60 away the role is placed, at 3 it walks.
    if (distance < kStopNear || distance > kStopFar) {
        Kick(*role, cur);
        return;
    }
    role->NavigateTo(cur, !RoleStateBase::IsMonster(role));
}

void MoveHelper::Kick(Role& role, Vector3 position) {
    // The old walk is ended first, so it cannot carry the role on from the new place.
    if (IMove* move = role.TheMove()) move->StopMove();
    role.TransIdleFSM();
    role.Kick(position);
}
