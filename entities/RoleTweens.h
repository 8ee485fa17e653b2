#pragma once
// Tweens that move a role by its id, shared by the roles' own states and the scripts' tween
// facade, so both run one body. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace RoleTweens {

// The jump of a role to pos: the role turns to face the target's (x, z), then its transform
// moves there over duration, rising with ease `rise` to max(its height, pos.y) + 20 over 55 % of
// the time and falling to pos.y over the rest. onJumpDown(roleId) comes at 90 % of the time;
// 0.1 s after the end onComplet(roleId) runs and the model then stands upright (rotation
// (0, yaw, 0)) when the role and its model still exist. Null for a role or model that is
// missing. Either callback may be empty.
std::shared_ptr<tween::Sequence> RoleJumpTo(int64_t roleId, engine::Vector3 pos, tween::Ease rise, float duration,
                                            std::function<void(int64_t)> onComplet,
                                            std::function<void(int64_t)> onJumpDown);

}  // namespace RoleTweens
