#pragma once
// The operations with which story cut-scene scripts place, move, turn, animate and colour the
// roles of a cut-scene. Roles are named by their 64-bit id and looked up in the role registry
// on every call (and again when a load arrives later), so no call keeps a role pointer. An id
// that names no role makes an operation do nothing; an operation that takes `complete` calls
// it exactly once all the same, so a script waiting for it never hangs. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {
class GameObject;
}
class EffectData;

class CGActorHelper {
public:
    using Complete = std::function<void()>;

    // Move kinds of EntityMoveTo and GoMoveTo; any other value moves linearly.
    enum class MoveType : int32_t { Move = 1, Jump = 2, Linear = 3 };
    static constexpr float kTurnSpeed = 10.0f;
    static constexpr float kJumpPower = 2.0f;

    // The model faces the yaw (degrees) at once; the role's look-at target is cleared.
    static void LookAtAngle(int64_t id, float yaw);
    // The model object's local scale.
    static void ScaleEntity(int64_t id, float x, float y, float z);
    // Only a role with a character controller: its collision goes off (and stays off), then the
    // object is placed at the world point.
    static void FloatEntity(int64_t id, float x, float y, float z);
    // The object is placed at the world point; the controller is not touched.
    static void Kick(int64_t id, float x, float y, float z);
    // Loads the model row's resource and hangs the copy, keeping its local pose, under the
    // role's first child (the role itself first, then depth first) named bindName; without
    // such a child the copy stays where the pools put it. complete follows once.
    static void ActorBindModel(int64_t id, int32_t modelId, const std::string& bindName, Complete complete);
    // The state AnyMotion with [motion].
    static void PlayMotion(int64_t id, const std::string& motion);
    // A legacy clip of the animator driver, else its controller state, else (with no driver)
    // the GPU player's clip from its start.
    static void PlayAnimation(int64_t id, const std::string& name);
    // GoMoveTo on the role's object (complete at once without one).
    static void EntityMoveTo(int64_t id, int32_t moveType, float x, float y, float z, float duration,
                             Complete complete);
    // Activates the object and tweens it to the world point in a one-step sequence; complete
    // once when it ends (also when the object went away on the way), at once without an object.
    static void GoMoveTo(engine::GameObject* object, int32_t moveType, float x, float y, float z, float duration,
                         Complete complete);
    // The cut-scene actor's own walk playing motion; complete at once when no actor has the id.
    static void ActorMoveTo(int64_t id, const std::string& motion, float x, float y, float z, float speed,
                            Complete complete);
    // The mover turns the role toward the yaw at kTurnSpeed.
    static void EntityRotateTo(int64_t id, float yaw);
    // The mover turns the role toward the other role (yaw 0 when both stand at one point).
    static void EntityLookAtActor(int64_t id, int64_t otherId);
    // The object's Appear behaviour (added when missing) runs for the duration.
    static void EntityAppearEffect(int64_t id, float duration);
    // The object's Dissolve behaviour (added when missing, reused after) runs.
    static void EntityDissolveEffect(int64_t id, float duration, int32_t dissolveType, engine::Color tint);
    // A new Dissolve behaviour on every call.
    static void GoDissolveEffect(engine::GameObject* object, float duration, int32_t dissolveType, engine::Color tint);
    // A skill effect cast by the role, without target or callbacks, flagged as a cut-scene's.
    static void EntityPlayEffect(int64_t id, std::shared_ptr<EffectData> data, float x, float y, float z);

    // The yaw (degrees, 0 to 360) that faces along direction; 0 for a direction of length at
    // most 1e-5.
    static float YawToward(engine::Vector3 direction);
};
