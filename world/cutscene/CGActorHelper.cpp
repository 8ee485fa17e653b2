/*
 * Carries out cut-scene operations by resolving a role id to a live role or object and handing the
 * work to its transform, mover, state machine, animator, or to a tween or effect. Operations that
 * report completion wrap the callback with Once, so early exits, asset arrival, and a tween's end
 * or kill can all call it without running it twice. EntityMoveTo only resolves the object and
 * leaves the rest to GoMoveTo, while EntityLookAtActor turns positions into an angle through
 * YawToward and then uses the mover as EntityRotateTo does. Work that finishes later carries the
 * id or the shared completion with it, since the class itself holds no state.
 */
#include "world/cutscene/CGActorHelper.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/scene/GameUtil.h"
#include "entities/CGActor.h"
#include "entities/EntityRole.h"
#include "entities/move/IMove.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/ActionFrameEvent.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/StateFlags.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenManager.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "presentation/effects/Appear.h"
#include "presentation/effects/Dissolve.h"
#include "presentation/effects/EffectMgr.h"
#include "resources/pools/AssetUtils.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

namespace {

// Roles of another class are not acted on, silently: a script may name any role.
EntityRole* FindRole(int64_t id) { return dynamic_cast<EntityRole*>(EntityMgr::Roles().GetRole(id)); }

// Folds three cases into null: no role, a role without an object, and an object already destroyed.
// Callers can therefore pass the result of FindRole unchecked and test only the returned pointer.
engine::GameObject* ObjectOf(EntityRole* role) {
    engine::GameObject* object = role ? role->gameObject() : nullptr;
    return object && !object->IsDestroyed() ? object : nullptr;
}

// A completion that runs at most once however many paths reach it; a throwing callback is
// logged, not passed on into the engine.
std::function<void()> Once(CGActorHelper::Complete complete, const char* where) {
    // std::function copies its captures, so the callback sits behind a shared pointer: every copy
    // of the returned function then sees the same pending completion, and running one copy disarms
    // the others.
    auto pending = std::make_shared<CGActorHelper::Complete>(std::move(complete));
    return [pending, where] {
        // The callback is taken out and the slot cleared before it runs, so a callback that
        // reaches its own completion again finds nothing to run. The explicit null is needed
        // because a moved-from std::function is not guaranteed to be empty.
        CGActorHelper::Complete run = std::move(*pending);
        *pending = nullptr;
        // Covers both a second call and a script that passed no callback.
        if (!run) return;
        try {
            run();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "\n  at CGActorHelper." + where);
        }
    };
}

}  // namespace

void CGActorHelper::LookAtAngle(int64_t id, float yaw) {
    if (EntityRole* role = FindRole(id)) role->LookAt(yaw);
}

void CGActorHelper::ScaleEntity(int64_t id, float x, float y, float z) {
    EntityRole* role = FindRole(id);
    // The scale goes to the object from Prefab(), not to the role's gameObject() that the placing
    // operations move.
    engine::GameObject* model = role ? role->Prefab() : nullptr;
    if (model) model->transform()->SetLocalScale({x, y, z});
}

void CGActorHelper::FloatEntity(int64_t id, float x, float y, float z) {
    engine::GameObject* object = ObjectOf(FindRole(id));
    auto* controller = object ? object->GetComponent<engine::CharacterController>() : nullptr;
    // Without a controller the role is not even moved; Kick is the operation that places any
    // role's object.
    if (!controller) return;
    controller->SetDetectCollisions(false);
    object->transform()->SetPosition({x, y, z});
}

void CGActorHelper::Kick(int64_t id, float x, float y, float z) {
    if (engine::GameObject* object = ObjectOf(FindRole(id))) object->transform()->SetPosition({x, y, z});
}

void CGActorHelper::ActorBindModel(int64_t id, int32_t modelId, const std::string& bindName, Complete complete) {
    // Wrapped before the first exit, so the early return and the load callback share one
    // completion.
    auto done = Once(std::move(complete), "ActorBindModel");
    // The table is consulted only when the id names a role; an unknown role and an unknown model
    // id both end in the immediate completion below.
    std::shared_ptr<ModelInfo> row = FindRole(id) ? ConfMgr::Get<ModelInfo>(modelId) : nullptr;
    if (!row) {
        done();
        return;
    }
    // The copy reaches the role again by id: the role may be gone by the time it arrives.
    VelaBundle::PoolObjHandler arrived([id, bindName, done](const std::string&, bool, engine::GameObject* copy) {
        engine::GameObject* object = ObjectOf(FindRole(id));
        if (copy && !copy->IsDestroyed() && object) {
            // The component is added only when missing, so a copy that already has one does not
            // get a second.
            if (!copy->GetComponent<ActionFrameEvent>()) copy->AddComponent<ActionFrameEvent>();
            if (engine::Transform* bind = GameUtil::findChildsByName(object->transform(), bindName))
                copy->transform()->SetParent(bind, false);
        }
        // Reached whether or not the copy was attached: a load without a copy, a role that has
        // gone and an absent bind point still complete.
        done();
    });
    VelaBundle::AssetUtils::Load(row->Model, arrived, false, VelaBundle::PoolType::None, VelaBundle::PoolUseType::None,
                                 1, 1);
}

void CGActorHelper::PlayMotion(int64_t id, const std::string& motion) {
    if (EntityRole* role = FindRole(id)) role->TransFSM(StateFlags::AnyMotion, FSMArgs::create({motion}));
}

void CGActorHelper::PlayAnimation(int64_t id, const std::string& name) {
    EntityRole* role = FindRole(id);
    if (!role) return;
    // A driver settles the choice even if it can play nothing: the return below keeps such a role
    // from falling through to the GPU player. Within the driver a legacy animation wins over the
    // animator, and an animator without bound playables is left alone.
    if (AnimatorWidget* driver = role->TheAnimator()) {
        if (engine::Animation* legacy = driver->animation()) {
            legacy->Play(name);
        } else if (engine::Animator* animator = driver->animator(); animator && animator->hasBoundPlayables()) {
            animator->Play(name, 0, 0);
        }
        return;
    }
    // TheCpuAnimator() may give null or another kind of widget; the cast turns both into null and
    // nothing plays.
    if (auto* gpu = dynamic_cast<GpuAnimatorWidget*>(role->TheCpuAnimator())) gpu->PlayAnimation(name, 0);
}

void CGActorHelper::EntityMoveTo(int64_t id, int32_t moveType, float x, float y, float z, float duration,
                                 Complete complete) {
    // A null object is passed on deliberately: GoMoveTo answers it by completing at once.
    GoMoveTo(ObjectOf(FindRole(id)), moveType, x, y, z, duration, std::move(complete));
}

void CGActorHelper::GoMoveTo(engine::GameObject* object, int32_t moveType, float x, float y, float z,
                             float duration, Complete complete) {
    auto done = Once(std::move(complete), "GoMoveTo");
    if (!object || object->IsDestroyed()) {
        done();
        return;
    }
    object->SetActive(true);
    engine::Transform* transform = object->transform();
    const engine::Vector3 target{x, y, z};
    std::shared_ptr<tween::Tween> step;
    // The enum has a fixed underlying type, so casting any script number is well defined, and
    // values without a case, such as 7, take the default branch together with Linear.
    switch (static_cast<MoveType>(moveType)) {
    case MoveType::Move:
        engine::Debug::Log("DO MOVE -------- ");
        // No ease is set here, so this kind keeps the tween library's default, unlike the default
        // branch, which asks for Linear.
        step = tween::Tweens::Move(transform, target, duration);
        break;
    case MoveType::Jump:
        step = tween::Tweens::Jump(transform, target, kJumpPower, 1, duration);
        break;
    default: {
        auto linear = tween::Tweens::Move(transform, target, duration);
        linear->SetEase(tween::Ease::Linear);
        step = linear;
        break;
    }
    }
    // The step is detached from the manager before it joins the sequence, and the callbacks go on
    // the sequence rather than the step. Keep this order when adding steps.
    tween::TweenManager::Instance()->Detach(step);
    auto sequence = tween::Tweens::NewSequence();
    sequence->Append(step);
    // With auto-kill on, a normal end can reach done through both OnComplete and OnKill; the
    // copies share one pending completion, so the second call does nothing.
    sequence->SetAutoKill(true);
    // A sequence killed before its end still ends the script's wait.
    sequence->OnComplete(done).OnKill(done);
}

void CGActorHelper::ActorMoveTo(int64_t id, const std::string& motion, float x, float y, float z, float speed,
                                Complete complete) {
    // Any other kind of role is no actor here (and not an error to log).
    CGActor* actor = dynamic_cast<CGActor*>(EntityMgr::Roles().GetRole(id));
    if (!actor) {
        // Built and called on the spot rather than calling complete directly, so that an empty
        // callback is tolerated and a standard exception is logged.
        Once(std::move(complete), "ActorMoveTo")();
        return;
    }
    // The actor gets the wrapped callback, so reporting the end of its walk more than once runs
    // the script's completion only once.
    actor->ActorMoveTo({x, y, z}, motion, speed, Once(std::move(complete), "ActorMoveTo"));
}

void CGActorHelper::EntityRotateTo(int64_t id, float yaw) {
    EntityRole* role = FindRole(id);
    // A missing role and a role without a mover both give null, and no turn starts.
    if (IMove* mover = role ? role->TheMove() : nullptr) mover->RotateTo(yaw, kTurnSpeed);
}

float CGActorHelper::YawToward(engine::Vector3 direction) {
    // A direction this short cannot be normalised to a meaningful heading, so it is answered
    // before the division by its length.
    if (direction.magnitude() <= 1e-5f) return 0;
    // Only the angle about y is used, so a height difference between the two points does not tilt
    // the result.
    float yaw = engine::Quaternion::LookRotation(direction.normalized()).eulerAngles().y;
    // fmod keeps the sign of its first argument, so negative angles need the extra turn: -90 stays
    // -90 and becomes 270, while 450 becomes 90.
    yaw = std::fmod(yaw, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    return yaw;
}

void CGActorHelper::EntityLookAtActor(int64_t id, int64_t otherId) {
    // Id 0 means no target, and the role keeps its present facing instead of turning to yaw 0.
    if (otherId == 0) return;
    EntityRole* role = FindRole(id);
    EntityRole* other = FindRole(otherId);
    if (!role || !other || !role->Transform() || !other->Transform()) return;
    // Target minus own position points from the role to the other: from (1, 0, 1) to (1, 0, 4) it
    // is (0, 0, 3). Swapping the operands would turn the role's back to it.
    const float yaw = YawToward(other->Transform()->position() - role->Transform()->position());
    if (IMove* mover = role->TheMove()) mover->RotateTo(yaw, kTurnSpeed);
}

void CGActorHelper::EntityAppearEffect(int64_t id, float duration) {
    engine::GameObject* object = ObjectOf(FindRole(id));
    if (!object) return;
    // An existing component is run again, so repeated calls do not pile up Appear components on
    // the object.
    Appear* appear = object->GetComponent<Appear>();
    if (!appear) appear = object->AddComponent<Appear>();
    appear->Execute(duration);
}

void CGActorHelper::EntityDissolveEffect(int64_t id, float duration, int32_t dissolveType, engine::Color tint) {
    engine::GameObject* object = ObjectOf(FindRole(id));
    if (!object) return;
    Dissolve* dissolve = object->GetComponent<Dissolve>();
    if (!dissolve) dissolve = object->AddComponent<Dissolve>();
    dissolve->Execute(duration, dissolveType, tint);
}

void CGActorHelper::GoDissolveEffect(engine::GameObject* object, float duration, int32_t dissolveType,
                                     engine::Color tint) {
    // The object comes straight from the caller, not through ObjectOf, so the null and destroyed
    // checks are made here.
    if (!object || object->IsDestroyed()) return;
    object->AddComponent<Dissolve>()->Execute(duration, dissolveType, tint);
}

void CGActorHelper::EntityPlayEffect(int64_t id, std::shared_ptr<EffectData> data, float x, float y, float z) {
    EntityRole* role = FindRole(id);
    if (!role || !data) return;
    // The data is moved into the call, so it must not be used after this point; the role is passed
    // as its IEffectActor.
    EffectMgr::createSkillEffect(std::move(data), EffectActorRef(static_cast<IEffectActor*>(role)), nullptr, true,
                                 {x, y, z}, nullptr, nullptr);
}
