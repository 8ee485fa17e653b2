/*
 * Turns a role towards its landing point, starts the jump tween on its transform and hooks the two
 * callbacks to it. The callbacks carry the role's id and not its pointer, since the role may be
 * gone when they fire.
 */
#include "entities/RoleTweens.h"

#include <utility>

#include "core/timers/TimerMgr.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace RoleTweens {

std::shared_ptr<tween::Sequence> RoleJumpTo(int64_t roleId, engine::Vector3 pos, tween::Ease rise, float duration,
                                            std::function<void(int64_t)> onComplet,
                                            std::function<void(int64_t)> onJumpDown) {
    Actor* role = EntityMgr::Roles().GetRole(roleId);
    if (!role || !role->Prefab() || !role->Transform()) return nullptr;
    engine::Transform* body = role->Transform();
    // The target is taken at the body's own height, so the role turns without tilting: from (0, 5,
    // 0) to (3, 9, 4) it looks along (3, 0, 4).
    role->LookAt(engine::Vector3{pos.x, body->position().y, pos.z} - body->position());
    std::function<void()> down;
    if (onJumpDown) down = [f = std::move(onJumpDown), roleId] { f(roleId); };
    auto seq = tween::Tweens::JumpTo(body, pos, rise, duration, std::move(down));
    if (seq && onComplet) {
        seq->OnComplete([f = std::move(onComplet), roleId] {
            VelaTimer::TimerMgr::SetCountDown(0.1, VelaTimer::CompleteHandler([f, roleId](int32_t) {
                f(roleId);
                // Looked up only after f has run, because the callback may itself remove the role.
                Actor* r = EntityMgr::Roles().GetRole(roleId);
                if (r && r->Prefab()) {
                    engine::Transform* model = r->Prefab()->transform();
                    model->SetRotation(engine::Quaternion::Euler(0, model->eulerAngles().y, 0));
                }
            }));
        });
    }
    return seq;
}

}  // namespace RoleTweens
