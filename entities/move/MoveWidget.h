#pragma once
// The component that moves a role: it walks the role's object along a route of points with
// the object's character controller, applies gravity, runs parabolic jumps that land at a
// given time, runs straight-line dodges, turns the role's model towards its motion or to a
// set yaw, and reports each phase to its agent (the role).
//
// Each frame (while enabled and not frozen): a running dodge moves the role and nothing else
// runs; otherwise the route point is walked towards (reached within this frame's step: moved
// exactly onto it, the next point taken, or at the last point the walk ends in success), a
// jump lands at its time (on the ground 0.1 up when there is ground), the controller makes
// one move, the model turns, and the end of a walk is reported once with OnMoveReached.
//
// Vertical speed falls by MathHelper::Gravity (scaled by the jump's time factor) once a frame
// while gravity is on, is capped at kTerminalSpeed downwards and is cleared when a move lands
// on something below. Values that are not finite (points, speeds, heights, times) are refused
// with a logged error. The main player's move that touched nothing and left the walkable
// ground stops the walk where the role stood before that move (logged). Nothing is allocated
// per frame. Main thread.
#include <cstdint>
#include <vector>

#include "core/events/BaseWidget.h"
#include "entities/move/IMove.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/Object.h"

class MoveWidget : public VelaEvent::BaseWidget, public IMove {
public:
    static constexpr float kTerminalSpeed = 60.0f;  // fastest fall, units per second

    // ---- IMove ----
    void SetAgent(IMoveAgent* agent) override { m_agent = agent; }
    void SetSpeed(float speed) override;
    void StopMove() override;
    void MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool lerpTrun) override;
    // Walks to the transform's current position (it is not followed later); null is refused.
    void MoveTo(engine::Transform* target, float speed, bool lookTo, bool lerpTrun) override;
    // Walks to the tracker's current position, turning smoothly; null is refused.
    void MoveTo(ITracker* target, float speed, bool lookAt) override;
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;
    void Jump(float height, float time) override;
    engine::Vector3 Goal() const override { return m_goal; }
    void RotateTo(float targetYaw, float rotSpeed) override;
    void RotateToImme(float targetYaw) override;
    void RotateToImme(engine::Vector3 dir) override;
    void StopRotate() override { m_changeYaw = false; }
    bool IsInFly() const override { return m_parablicEndTime > 0; }
    // Speed 0 cancels a running dodge (OnDodgeReached) and returns false. This form ends the
    // dodge with OnDodgeReached: it drops a completion stored by an earlier dodge.
    bool DodgeTo(engine::Vector3 pos, float dodgeSpeed) override;
    // The same; a started dodge ends with callBack (the role id) instead of OnDodgeReached.
    bool DodgeTo(engine::Vector3 pos, float dodgeSpeed, DodgeCallback callBack) override;

    // ---- own operations (the grid movers override the first two) ----
    // The route becomes the points; the walk starts (OnMoveInit).
    virtual void MoveTo(const std::vector<engine::Vector3>& route, float speed, bool lookTo, bool lerpTrun);
    // Switches the per-frame update on or off.
    void SetEnable(bool b) { SetEnabled(b); }
    // One raw controller move when the controller is enabled.
    bool Move(engine::Vector3 velocity, bool slide);
    // Signed angle in degrees from dirA to dirB, both projected onto the plane normal to axis.
    static float AngleAroundAxis(engine::Vector3 dirA, engine::Vector3 dirB, engine::Vector3 axis);

    // ---- settings and reading ----
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool v) { m_useGravity = v; }
    bool CheckGround() const { return m_checkGround; }
    void SetCheckGround(bool v) { m_checkGround = v; }
    bool Freeze() const { return m_freeze; }
    void SetFreeze(bool v) { m_freeze = v; }
    bool CheckCollision() const { return _checkCollision; }
    void SetCheckCollision(bool v) { _checkCollision = v; }
    engine::Vector3 MoveDirection() const { return m_moveDirection; }
    float HorizontalSpeed() const { return m_horizontalSpeed; }
    float VerticalSpeed() const { return m_verticalSpeed; }
    float VerticalFrequency() const { return m_verticalFrequency; }
    float ParablicEndTime() const { return m_parablicEndTime; }
    bool IsDodging() const { return dodgeTime > 0; }
    engine::CollisionFlags CollisionFlag() const { return m_collisionFlag; }
    size_t RouteCount() const { return m_route.size(); }
    int32_t CurrentRoute() const { return m_currentRoute; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The character controller of the object, looked up again while there is none.
    engine::CharacterController* controller();
    // The model turns to rotation: a quarter of the way this frame when lerp, else at once.
    void turnModel(engine::Quaternion rotation, bool lerp);
    void updateDodge(float dt, float now);
    void updateWalk(float dt, float now);
    void applyGravity(float dt);
    // After a controller move: the main player's walk ends where it stood when the move left
    // the walkable ground; ground above the role lifts it there.
    void groundGuard(engine::Vector3 before, bool walking);
    bool isMainPlayer() const;

    engine::Ref<engine::Transform> m_Trans;
    IMoveAgent* m_agent = nullptr;
    engine::Ref<engine::CharacterController> m_CharacterController;
    float m_horizontalSpeed = 0;
    float m_verticalSpeed = 0;
    float m_verticalFrequency = 1;
    engine::Vector3 m_moveDirection;
    bool m_lookTo = false;
    bool m_lerpTrun = false;
    bool m_changeYaw = false;
    engine::Quaternion m_targetYaw = engine::Quaternion::identity();
    float m_targetAngle = 0;
    float m_rotSpeed = 1000;
    float m_parablicEndTime = 0;
    std::vector<engine::Vector3> m_route;  // empty: no route
    int32_t m_currentRoute = 0;
    engine::Vector3 m_goal = engine::Vector3(-10000, -10000, -10000);
    bool m_useGravity = true;
    bool m_checkGround = true;
    bool m_freeze = false;
    bool _checkCollision = false;
    bool m_onReached = false;
    engine::Quaternion _targetRot = engine::Quaternion::identity();
    engine::Vector3 _rotation;
    engine::CollisionFlags m_collisionFlag = engine::CollisionFlags::None;
    engine::Vector3 dodgePos;
    float dodgeTime = -1;
    float dodgeSpeed = 0;
    DodgeCallback dodgeHandler;
    bool _success = false;
    float _magnitude = 0;
};
