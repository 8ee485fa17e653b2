/*
 * Moves a role through its CharacterController along a route, in a jump or in a dodge. The public
 * calls mostly store state such as the route, speeds, target yaw and landing time, and Update
 * spends it frame by frame, a running dodge before everything else. updateWalk works in a fixed
 * order: route, landing, controller step, turn, arrival report. A horizontal speed of 0 while
 * m_onReached is false is the shared signal that a walk has ended. Results go back through the
 * agent, without which Update does nothing.
 */
#include "entities/move/MoveWidget.h"

#include <cmath>
#include <limits>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/ITracker.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

bool Finite(float f) { return std::isfinite(f); }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }

// (x, 0, z) of v over its length; zero for a length of 1e-5 or less. The length goes to r.
Vector3 FlatDirection(Vector3 v, float& r) {
    // Height is dropped before measuring: (3, 7, 4) gives r = 5 and the direction (0.6, 0, 0.8).
    v.y = 0;
    r = v.magnitude();
    return r > 1e-5f ? v / r : Vector3::zero();
}

// The yaw of a rotation in degrees, 0 to 360.
float YawOf(Quaternion q) {
    // fmod keeps the sign of its input, so -90 is brought to 270 by the line after.
    float y = std::fmod(q.eulerAngles().y, 360.0f);
    return y < 0 ? y + 360 : y;
}

// Returns false so that a bool method can log and refuse in one statement.
bool Refuse(const char* what) {
    engine::Debug::LogError(std::string("MoveWidget.") + what + ": a value is not finite; refused");
    return false;
}

}  // namespace

void MoveWidget::Awake() {
    m_Trans = engine::Ref<engine::Transform>(transform());
    controller();
}

void MoveWidget::OnDestroy() {
    dodgeHandler = nullptr;
    BaseWidget::OnDestroy();
}

engine::CharacterController* MoveWidget::controller() {
    // A controller that was not found is looked for again on the next call, so it may be added
    // after Awake.
    if (!m_CharacterController)
        if (auto* cc = GetComponent<engine::CharacterController>()) m_CharacterController = engine::Ref<engine::CharacterController>(cc);
    return m_CharacterController.get();
}

// ---- IMove ----

void MoveWidget::SetSpeed(float speed) {
    if (!Finite(speed)) {
        Refuse("SetSpeed");
        return;
    }
    m_horizontalSpeed = speed;
}

void MoveWidget::StopMove() {
    m_lerpTrun = false;
    // Set together with the zero speed, so updateWalk does not take the stop for an arrival; the
    // agent hears OnBreakMove instead of OnMoveReached.
    m_onReached = true;
    m_moveDirection = Vector3::zero();
    m_route.clear();
    m_goal = MathHelper::Invalid3;
    m_currentRoute = 0;
    m_verticalSpeed = 0;
    m_horizontalSpeed = 0;
    m_verticalFrequency = 1;  // a jump in progress keeps its landing time
    if (m_agent) m_agent->OnBreakMove();
}

void MoveWidget::MoveTo(Vector3 pos, float speed, bool lookAt, bool lerpTrun) {
    if (!Finite(pos) || !Finite(speed)) {
        Refuse("MoveTo");
        return;
    }
    m_route.clear();  // keeps its storage: the one-point route reuses it
    m_route.push_back(pos);
    m_currentRoute = 0;
    m_horizontalSpeed = speed;
    m_lookTo = lookAt;
    m_lerpTrun = lerpTrun;
    // Arms the single arrival report. A move given speed 0 is reported by the next walk frame as
    // OnMoveReached(false).
    m_onReached = false;
    if (m_agent) m_agent->OnMoveInit();
}

void MoveWidget::MoveTo(const std::vector<Vector3>& route, float speed, bool lookTo, bool lerpTrun) {
    if (!Finite(speed)) {
        Refuse("MoveTo");
        return;
    }
    // Every point is checked before m_route is touched, so a refused route leaves the running walk
    // intact.
    for (const Vector3& p : route)
        if (!Finite(p)) {
            Refuse("MoveTo");
            return;
        }
    if (route.empty()) {
        engine::Debug::LogError("MoveWidget.MoveTo: an empty route; refused");
        return;
    }
    m_route.assign(route.begin(), route.end());
    m_currentRoute = 0;
    m_horizontalSpeed = speed;
    m_lookTo = lookTo;
    m_lerpTrun = lerpTrun;
    m_onReached = false;
    if (m_agent) m_agent->OnMoveInit();
}

void MoveWidget::MoveTo(engine::Transform* target, float speed, bool lookTo, bool lerpTrun) {
    if (!target) {
        engine::Debug::LogError("MoveWidget.MoveTo: no target transform; refused");
        return;
    }
    // The position is read once; the walk does not follow a target that moves later.
    MoveTo(target->position(), speed, lookTo, lerpTrun);
}

void MoveWidget::MoveTo(ITracker* target, float speed, bool lookAt) {
    if (!target) {
        engine::Debug::LogError("MoveWidget.MoveTo: no tracker; refused");
        return;
    }
    MoveTo(target->Position(), speed, lookAt, true);
}

void MoveWidget::JumpTo(Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) {
    if (!Finite(targetPos) || !Finite(height) || !Finite(speed) || !Finite(timerScale)) {
        Refuse("JumpTo");
        return;
    }
    // Through the virtual form, which the grid movers override.
    MoveTo(targetPos, speed * timerScale, lookTo, false);
    Jump(height, 0);
}

void MoveWidget::Jump(float height, float time) {
    if (!Finite(height) || !Finite(time)) {
        Refuse("Jump");
        return;
    }
    if (!m_agent) return;
    Vector3 position = m_agent->Position();
    Vector3 g = GameUtil::GetGround(position);
    if (MathHelper::IsInvalid(g)) return;  // no ground: no jump, no report
    // The formulas below need the size of gravity, while applyGravity adds the signed value.
    const float gravity = std::fabs(MathHelper::Gravity());
    if (!(gravity > 0)) return;
    // Height 0 stands for the present height above the ground: the rise becomes 0 and the role
    // just falls from where it is.
    if (height == 0) height = position.y - g.y;
    // The height counts from the ground, not from the role: at 1 above the ground, a height of 3
    // leaves a rise of 2.
    float rise = std::fmax(height - (position.y - g.y), 0.0f);
    // With gravity 10 and a role on the ground, a height of 5 gives a start speed of 10, 1 s up
    // (tu) and 1 s down (td).
    m_verticalSpeed = std::sqrt(2 * gravity * rise);
    float tu = m_verticalSpeed / gravity;
    float td = height > 0 ? std::sqrt(2 * height / gravity) : 0.0f;
    const float now = engine::Time::time();
    if (time > 0) {
        // Fits the jump into the wanted time by running it faster or slower: 2 s of flight in a
        // time of 1 gives 2, which scales both gravity and the vertical step and so keeps the
        // height.
        m_verticalFrequency = (tu + td) / time;
        m_parablicEndTime = now + time;
        engine::Debug::Log("m_parablicEndTime = " + std::to_string(m_parablicEndTime));
    } else {
        m_parablicEndTime = now + tu + td;
    }
    m_agent->OnJumpInit();
}

void MoveWidget::RotateTo(float targetYaw, float rotSpeed) {
    if (!Finite(targetYaw) || !Finite(rotSpeed)) {
        Refuse("RotateTo");
        return;
    }
    m_rotSpeed = rotSpeed;
    m_targetAngle = std::fmod(targetYaw, 360.0f);
    // The angle, kept within 0 to 360, only decides when the turn is done; the model turns towards
    // m_targetYaw.
    if (m_targetAngle < 0) m_targetAngle += 360;
    m_targetYaw = Quaternion::AngleAxis(targetYaw, Vector3::up());
    m_changeYaw = true;
}

void MoveWidget::RotateToImme(float targetYaw) {
    if (!Finite(targetYaw)) {
        Refuse("RotateToImme");
        return;
    }
    if (!m_agent) return;
    if (engine::GameObject* model = m_agent->Prefab()) model->transform()->SetRotation(Quaternion::Euler(0, targetYaw, 0));
}

void MoveWidget::RotateToImme(Vector3 dir) {
    if (!Finite(dir)) {
        Refuse("RotateToImme");
        return;
    }
    if (IsZero(dir)) return;
    RotateToImme(YawOf(Quaternion::LookRotation(dir)));
}

bool MoveWidget::DodgeTo(Vector3 pos, float speed) {
    if (!Finite(pos) || !Finite(speed)) return Refuse("DodgeTo");
    // Speed 0 cancels a running dodge. The agent is told through OnDodgeReached, and a stored
    // handler is not run.
    if (speed == 0) {
        if (dodgeTime > 0) {
            dodgeTime = -1;
            if (m_agent) m_agent->OnDodgeReached();
        }
        return false;
    }
    if (!m_agent) return false;
    // Drops the handler of an earlier dodge; the overload with a callback stores its own only
    // after this call has succeeded.
    dodgeHandler = nullptr;
    Vector3 position = m_agent->Position();
    dodgePos = pos;
    dodgeSpeed = speed;
    m_moveDirection = Vector3(pos.x - position.x, 0, pos.z - position.z);
    m_route.clear();
    float r;
    FlatDirection(pos - position, r);
    // A time limit beside the distance check: 6 units at speed 12 end after 0.5 s even if an
    // obstacle holds the role back.
    dodgeTime = engine::Time::time() + r / speed;
    return true;
}

bool MoveWidget::DodgeTo(Vector3 pos, float speed, DodgeCallback callBack) {
    bool started = DodgeTo(pos, speed);
    if (started) dodgeHandler = std::move(callBack);
    return started;
}

bool MoveWidget::Move(Vector3 velocity, bool /*slide*/) {
    if (engine::CharacterController* cc = controller(); cc && cc->enabled()) m_collisionFlag = cc->Move(velocity);
    return true;
}

float MoveWidget::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
    // Takes out the parts along the axis, so the angle is measured in the plane across it.
    if (axis.sqrMagnitude() >= std::numeric_limits<float>::epsilon()) {
        dirA = dirA - Vector3::Project(dirA, axis);
        dirB = dirB - Vector3::Project(dirB, axis);
    }
    float lengths = dirA.magnitude() * dirB.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, for which acos gives NaN.
    float c = std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(dirA, dirB) / lengths));
    float angle = std::acos(c) * engine::Mathf::Rad2Deg;
    // The axis gives the sign: around up, from (0, 0, 1) to (1, 0, 0) is +90, and the other way
    // round is -90.
    return Vector3::Dot(axis, Vector3::Cross(dirA, dirB)) < 0 ? -angle : angle;
}

// ---- the frame ----

void MoveWidget::turnModel(Quaternion rotation, bool lerp) {
    engine::GameObject* model = m_agent ? m_agent->Prefab() : nullptr;
    if (!model) return;
    engine::Transform* t = model->transform();
    // The blend covers a quarter of the remaining angle per call: 90 degrees left become 67.5,
    // then about 50.6.
    t->SetRotation(lerp ? Quaternion::Slerp(t->rotation(), rotation, 0.25f) : rotation);
}

bool MoveWidget::isMainPlayer() const {
    if (!m_agent) return false;
    int64_t player = EntityMgr::Roles().PlayerID;
    // A PlayerID of 0 matches no agent.
    return player != 0 && m_agent->GetID() == player;
}

void MoveWidget::groundGuard(Vector3 before, bool walking) {
    // A step that touched something needs no ground lookup, and only the main player is guarded.
    if (m_collisionFlag != engine::CollisionFlags::None || !isMainPlayer()) return;
    Vector3 position = m_agent->Position();
    Vector3 ground = GameUtil::GetGround(position);
    if (MathHelper::IsInvalid(ground)) {
        // Off the walkable ground: back to where this move started, and the walk ends there.
        engine::Debug::LogWarning("MoveWidget: no walkable ground under the main player's move; it stops at (" +
                                  std::to_string(before.x) + ", " + std::to_string(before.z) + ")");
        m_agent->SetPosition(before);
        // The zero speed lets updateWalk close the walk in this same frame; a dodge passes false
        // and leaves the walking speed alone.
        if (walking) m_horizontalSpeed = 0;
        return;
    }
    if (ground.y > position.y) m_agent->SetPosition(ground);
}

void MoveWidget::applyGravity(float dt) {
    if (!m_useGravity) return;
    m_verticalSpeed += MathHelper::Gravity() * m_verticalFrequency * dt;
    if (m_verticalSpeed < -kTerminalSpeed) m_verticalSpeed = -kTerminalSpeed;
}

void MoveWidget::Update() {
    if (m_freeze || !m_agent) return;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    _success = false;
    _magnitude = 0;
    // A dodge holds back the walk, the landing check and RotateTo until it is over.
    if (dodgeTime > 0) {
        updateDodge(dt, now);
        return;
    }
    updateWalk(dt, now);
}

void MoveWidget::updateDodge(float dt, float now) {
    Vector3 position = m_agent->Position();
    float r;
    Vector3 d = FlatDirection(dodgePos - position, r);
    m_moveDirection = d;
    float s = dodgeSpeed * dt;
    _magnitude = std::fmin(r, s);
    if (engine::CharacterController* cc = controller(); cc && cc->enabled()) {
        // The downward part is the same every frame and leaves m_verticalSpeed untouched.
        Vector3 motion = d * _magnitude + Vector3(0, MathHelper::Gravity() * dt, 0);
        if (!IsZero(motion)) {
            m_collisionFlag = cc->Move(motion);
            groundGuard(position, false);
        }
    }
    if (!IsZero(m_moveDirection)) {
        _targetRot = Quaternion::LookRotation(Vector3(d.x, 0, d.z), Vector3::up());
        turnModel(_targetRot, m_lerpTrun);
    }
    // A step shorter than the full s means the rest of the way fitted into this frame: at speed 12
    // and 0.02 s, s is 0.24, so 0.1 left ends the dodge.
    if (_magnitude < s || now >= dodgeTime) {
        // Cleared before the report, so a dodge started from the handler keeps its own end time.
        dodgeTime = -1;
        if (dodgeHandler) {
            // The handler may start the next dodge, which stores its own completion.
            DodgeCallback handler = dodgeHandler;
            handler(m_agent->GetID());
        } else {
            m_agent->OnDodgeReached();
        }
    }
}

void MoveWidget::updateWalk(float dt, float now) {
    Vector3 d;
    bool gravityDone = false;
    if (!m_route.empty()) {
        m_goal = m_route[static_cast<size_t>(m_currentRoute)];
        float r;
        d = FlatDirection(m_goal - m_agent->Position(), r);
        _magnitude = r;
        m_moveDirection = d;
        // With 0.3 left, speed 5 and a frame of 0.1 s, the reach is 0.5: the point counts as
        // reached and the step stays 0.3.
        if (r < m_horizontalSpeed * dt) {
            // Reached within this frame: the move covers exactly r, without gravity.
            if (static_cast<size_t>(m_currentRoute) + 1 >= m_route.size()) {
                // The zero speed triggers the report at the end of this frame, after the last step
                // has been made.
                m_horizontalSpeed = 0;
                m_route.clear();
                _success = true;
            } else {
                // The next point is taken up in the next frame; this one still ends at the current
                // point.
                ++m_currentRoute;
            }
            gravityDone = true;
        } else {
            _magnitude = m_horizontalSpeed * dt;
            applyGravity(dt);
            gravityDone = true;
        }
    }

    if (m_parablicEndTime > 0) {
        // Landing goes by the clock, not by contact with the ground.
        if (now >= m_parablicEndTime) {
            // Reset before OnJumpReached, so a jump started from that report keeps its landing
            // time.
            m_parablicEndTime = 0;
            m_verticalFrequency = 1;
            if (m_checkGround) {
                Vector3 g = GameUtil::GetGround(m_agent->Position());
                if (!MathHelper::IsInvalid(g)) {
                    m_agent->SetPosition(g + Vector3::up() * 0.1f);
                    m_verticalSpeed = 0;
                }
            }
            m_agent->OnJumpReached();
        } else if (!gravityDone) {
            // Once a frame: a jump along a route was given its gravity with the walk.
            applyGravity(dt);
        }
    }

    if (engine::CharacterController* cc = controller(); cc && cc->enabled()) {
        Vector3 motion = m_moveDirection * _magnitude + Vector3(0, m_verticalSpeed * dt * m_verticalFrequency, 0);
        if (!IsZero(motion)) {
            Vector3 before = m_agent->Position();
            m_collisionFlag = cc->Move(motion);
            // Touching the ground ends the fall, so fall speed does not build up while walking.
            if (engine::HasFlag(m_collisionFlag, engine::CollisionFlags::Below) && m_verticalSpeed < 0) m_verticalSpeed = 0;
            groundGuard(before, true);
            m_agent->OnMoveUpdate();
        }
    }

    // The walking direction comes before a yaw asked for by RotateTo, which stays pending until
    // the look direction no longer applies.
    if (m_lookTo && !IsZero(m_moveDirection)) {
        _rotation = Vector3(m_moveDirection.x, 0, m_moveDirection.z);
        _targetRot = Quaternion::LookRotation(_rotation, Vector3::up());
        turnModel(_targetRot, m_lerpTrun);
    } else if (m_changeYaw) {
        engine::GameObject* model = m_agent->Prefab();
        if (model) {
            float diff = std::fabs(YawOf(model->transform()->rotation()) - m_targetAngle);
            // The shorter way round: 350 against 10 differs by 340, which becomes 20.
            if (diff > 180) diff = 360 - diff;
            if (diff <= 0.1f) m_changeYaw = false;
        }
        turnModel(m_targetYaw, true);
    }

    // All walk state is reset before the report, so a move started from OnMoveReached is not
    // wiped, and m_onReached keeps the report to one per move.
    if (m_horizontalSpeed == 0 && !m_onReached) {
        m_lookTo = false;
        m_lerpTrun = false;
        m_onReached = true;
        m_moveDirection = Vector3::zero();
        m_goal = MathHelper::Invalid3;
        m_agent->OnMoveReached(_success);
    }
}
