/*
 * Carries path requests from roles to the widget on their object and brings the answers back.
 * Install hooks the outgoing side into Role, and PathRequest gives a new widget an agent that
 * holds just the role id. Each answer looks the role up again, so no role pointer is kept while a
 * search waits.
 */
#include "entities/navigation/RolePathAgent.h"

#include <memory>
#include <utility>

#include "entities/Role.h"
#include "entities/move/IMove.h"
#include "entities/navigation/RequestPathWidget.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace {
Role* liveRole(int64_t id) {
    Role* role = EntityMgr::Roles().GetRole<Role>(id);
    // Being found is not enough: a role already disposed counts as gone too.
    return role && !role->IsDispose() ? role : nullptr;
}
}  // namespace

void RolePathAgent::PathRequestComplete(std::deque<engine::Vector3> path) {
    if (Role* role = liveRole(roleId_)) role->PathRequestComplete(std::move(path));
}

void RolePathAgent::PathRequestFail(int32_t code, engine::Vector3 goal) {
    Role* role = liveRole(roleId_);
    if (!role) return;
    // On a time-out the widget passes code -1 and an invalid point, so the goal printed is then
    // not the requested target.
    engine::Debug::LogWarning("RolePathAgent: role " + std::to_string(roleId_) + " found no path to " +
                              goal.ToString() + " (code " + std::to_string(code) + "); it stops");
    role->CachePath().clear();
    if (IMove* move = role->TheMove()) move->StopMove();
    role->TransIdleFSM();
}

RequestPathWidget* RolePathAgent::PathRequest(Role& role) {
    engine::GameObject* object = role.gameObject();
    if (!object) return nullptr;
    RequestPathWidget* widget = object->GetComponent<RequestPathWidget>();
    if (!widget) {
        widget = object->AddComponent<RequestPathWidget>();
        // Only a new widget gets an agent here, and the shared pointer lets the widget keep it
        // alive.
        widget->SetAgent(std::make_shared<RolePathAgent>(role.GetID()));
    }
    return widget;
}

void RolePathAgent::Install(std::function<std::string()> mapName) {
    if (!mapName) {
        Role::SetPathRequester(nullptr);
        return;
    }
    // mapName is called at each request, not at installation, so a change of map is picked up. A
    // role without an object makes no request and gets no report.
    Role::SetPathRequester([mapName](Role& role, engine::Vector3 target, Actor::NaviType, bool useHighWay) {
        if (RequestPathWidget* widget = PathRequest(role)) widget->RequestPath(mapName(), target, useHighWay);
    });
}
