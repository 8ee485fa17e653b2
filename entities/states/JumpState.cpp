// The jump state.
//
// Each jump gets a number (jumpCount_); the take-off timer, the tween's jump-down and end
// handlers and its kill handler carry that number and act only while it is still the running
// jump (isCurrent). Leaving the state or a new jump bumps nothing else: a handler of a jump that
// ended, was left or was replaced finds canOut already true or another number and returns.
// The tween's end handler comes from a timer of RoleTweens that outlives the tween, so the
// handlers also hold the state weakly (alive_), and do nothing once the state is destroyed.
#include "entities/states/JumpState.h"

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/DynamicEntity.h"
#include "entities/RoleTweens.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/camera/IPlayerCamera.h"

JumpState::~JumpState() { killJump(); }

bool JumpState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& /*data*/) {
    if (canOut) return true;
    return next.ActionFlag() == StateFlagsString::Dead() || next.ActionFlag() == StateFlagsString::Destroy();
}

void JumpState::Execute(const std::shared_ptr<FSMArgs>& data) {
    DynamicEntity* owner = Owner();
    if (!owner || owner->IsDispose()) return;
    killJump();
    data_ = data;
    if (AnimatorWidget* animator = owner->TheAnimator()) {
        animator->ResetSpeed();
        animator->RestActionValue();
    }
    canOut = false;
    const uint32_t jump = ++jumpCount_;
    start_.Start(kStartDelay, [this, jump] { startJump(jump); });
}

void JumpState::startJump(uint32_t jump) {
    if (!isCurrent(jump)) return;
    DynamicEntity* owner = Owner();
    if (!owner || owner->IsDispose()) {
        canOut = true;
        return;
    }
    const float duration = data_ ? data_->GetParam<float>() : 0.0f;
    const engine::Vector3 target = data_ ? data_->GetParam<engine::Vector3>() : engine::Vector3::zero();
    onComplet = data_ ? data_->GetParam<FSMCallback>() : FSMCallback();
    const engine::Vector3 ground = GameUtil::GetGround(target);
    landing_ = MathHelper::IsInvalid(ground) ? target : ground;

    setCamera(true);
    showBillboard(false);
    if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayJump();

    // The handlers reach the state only while it lives (see the design note).
    std::weak_ptr<int> alive = alive_;
    jumpSeq_ = RoleTweens::RoleJumpTo(
        owner->ID(), landing_, tween::Ease::OutSine, duration,
        [this, alive, jump](int64_t) {
            if (!alive.expired()) onJumpEnd(jump);
        },
        [this, alive, jump](int64_t) {
            if (!alive.expired()) onJumpDown(jump);
        });
    if (!jumpSeq_) {
        onJumpKilled(jump);
        return;
    }
    jumpSeq_->OnKill([this, alive, jump] {
        if (!alive.expired()) onJumpKilled(jump);
    });
}

void JumpState::onJumpDown(uint32_t jump) {
    if (!isCurrent(jump)) return;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayJumpEnd();
}

void JumpState::onJumpKilled(uint32_t jump) {
    if (!isCurrent(jump)) return;
    jumpSeq_ = nullptr;
    if (DynamicEntity* owner = Owner(); owner && !owner->IsDispose()) owner->SetPosition(landing_);
    onJumpEnd(jump);
}

void JumpState::onJumpEnd(uint32_t jump) {
    if (!isCurrent(jump)) return;
    showBillboard(true);
    canOut = true;
    jumpSeq_ = nullptr;
    setCamera(false);
    DynamicEntity* owner = Owner();
    if (owner && !owner->IsDispose() && onComplet) {
        // The callback may ask for the next state at once; keep it alive through the call.
        FSMCallback callback = onComplet;
        callback(engine::Variant(owner->ID()));
    }
}

void JumpState::Complete() {
    const bool jumping = !canOut;
    start_.Cancel();
    killJump();
    canOut = true;
    if (!jumping) return;
    // Left during the jump ("Dead" or "Destroy"): the role comes down where it was going.
    if (DynamicEntity* owner = Owner(); owner && !owner->IsDispose()) owner->SetPosition(landing_);
    showBillboard(true);
    setCamera(false);
}

void JumpState::onDispose() {
    start_.Cancel();
    killJump();
    onComplet = nullptr;
    canOut = true;
}

void JumpState::killJump() {
    std::shared_ptr<tween::Sequence> running = std::move(jumpSeq_);
    jumpSeq_ = nullptr;
    // Another number first, so the kill handler of this tween finds itself stale.
    ++jumpCount_;
    if (running && running->IsActive()) running->Kill(false);
}

void JumpState::showBillboard(bool shown) const {
    DynamicEntity* owner = Owner();
    auto* billboard = owner ? dynamic_cast<engine::Component*>(owner->billboard()) : nullptr;
    if (!billboard || !billboard->gameObject()) return;
    if (shown) owner->billboard()->OnActiveBillboard();
    billboard->gameObject()->SetActive(shown);
}

bool JumpState::ownerIsMainPlayer() const {
    const int64_t player = EntityMgr::Roles().PlayerID;
    return player != 0 && player == ownerID_;
}

void JumpState::setCamera(bool jumping) const {
    if (!ownerIsMainPlayer()) return;
    IPlayerCamera* camera = IPlayerCamera::Instance();
    if (!camera) return;
    if (!jumping) {
        camera->ChangeFollowType(kFollowSmooth);
        return;
    }
    // Turned towards the landing point: the yaw of the horizontal way there.
    if (DynamicEntity* owner = Owner()) {
        const engine::Vector3 from = owner->Position();
        const engine::Vector3 way{landing_.x - from.x, 0, landing_.z - from.z};
        const float yaw = way.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(way).eulerAngles().y : 0.0f;
        camera->SetRotationSmoothing(1);
        camera->UpdateAngle(yaw, kCameraPitch);
    }
    camera->ChangeFollowType(kFollowFixed);
    const float half = camera->GetMaxDistance() / 2;
    if (camera->GetDistance() < half) camera->SetDistance(half);
}
