#include "luaapi/EntityExtend.h"

#include <cmath>
#include <string>

#include "core/scene/MathHelper.h"
#include "entities/Role.h"
#include "entities/move/MoveWidget.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/lua/Facade.h"

namespace {
Role* MovingRole(int64_t id) { return dynamic_cast<Role*>(EntityMgr::Roles().GetRole(id)); }
}  // namespace

bool EntityExtend::MoveTo(int64_t id, const std::vector<engine::Vector3>& points, float speed) {
    Role* role = MovingRole(id);
    if (!role) {
        engine::Debug::LogError("EntityExtend.MoveTo: no moving role " + std::to_string(id));
        return false;
    }
    bool finite = std::isfinite(speed);
    for (const engine::Vector3& p : points) finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    if (points.empty() || !finite) {
        engine::Debug::LogError("EntityExtend.MoveTo: role " + std::to_string(id) + " needs points and a finite speed");
        return false;
    }
    auto* mover = dynamic_cast<MoveWidget*>(role->TheMove());
    if (!mover) {
        engine::Debug::LogError("EntityExtend.MoveTo: role " + std::to_string(id) + " has no route mover");
        return false;
    }
    mover->MoveTo(points, speed, true, true);
    return true;
}

engine::Vector3 EntityExtend::GetPosition(int64_t id) {
    Actor* role = EntityMgr::Roles().GetRole(id);
    return role ? role->Position() : MathHelper::Invalid3;
}

bool EntityExtend::IsMoving(int64_t id) {
    Role* role = MovingRole(id);
    if (!role) return false;
    auto* mover = dynamic_cast<MoveWidget*>(role->TheMove());
    return mover && mover->HorizontalSpeed() > 0;
}

void EntityExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "EntityExtend")
        .Function("MoveTo", &EntityExtend::MoveTo)
        .Function("GetPosition", &EntityExtend::GetPosition)
        .Function("IsMoving", &EntityExtend::IsMoving);
}
