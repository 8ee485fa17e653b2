/*
 * Moves a camera after a target node in LateUpdate, by a spring or, while a shake runs, directly
 * on the target point plus the shake. Two offsets drive it: the target offset is where the camera
 * settles, and the current offset is what LateUpdate follows. PlayChangeOffset makes the two
 * differ for a while, and they meet again when the keep time has passed. The setters store state
 * for LateUpdate, and some also move or turn the camera at once.
 */
#include "world/camera/GameCameraWidget.h"

#include <limits>

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

GameCameraWidget::GameCameraWidget() : m_cameraDamping(DefaultCameraDamping), m_targetOffset(DefaultTargetOffset) {}

GameCameraWidget::~GameCameraWidget() {
    // An older camera that goes away after a newer one has woken must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

void GameCameraWidget::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void GameCameraWidget::Awake() {
    instance_ = this;
    m_lookAtType = LookAtType::None;
    m_cameraObj = transform();
    m_targetOffset = m_curTargetOffset = DefaultTargetOffset;
    m_cameraDamping = DefaultCameraDamping;
}

void GameCameraWidget::SetTargetObj(engine::Transform* node, engine::Vector3 rotation, engine::Vector3 offset,
                                    bool immediately) {
    m_targetObj = node;
    m_targetOffset = offset;
    m_moving = false;
    m_cameraDamping = DefaultCameraDamping;
    engine::Transform* camera = m_cameraObj.get();
    if (immediately && camera && node) {
        camera->SetPosition(node->position() + m_targetOffset);
        camera->SetRotation(engine::Quaternion::Euler(rotation));
    }
}

void GameCameraWidget::SetLookAt(engine::Vector3 targetPosition, engine::Vector3 rotation, engine::Vector3 offset) {
    // Both offsets are set, so a followed node keeps the camera at this offset from the next
    // LateUpdate on. An offset animation still running overwrites the current one again.
    m_targetOffset = m_curTargetOffset = offset;
    if (engine::Transform* camera = m_cameraObj.get()) {
        camera->SetPosition(targetPosition + offset);
        camera->SetRotation(engine::Quaternion::Euler(rotation));
    }
}

void GameCameraWidget::FaceTo(engine::Vector3 lookAtPoint, engine::Vector3 offset, engine::Vector3 rotation) {
    m_targetOffset = m_curTargetOffset = offset;
    m_lookAtPosition = lookAtPoint;
    // The point stays in force until Awake: neither SetTargetObj nor SetLookAt puts the type back
    // to None.
    m_lookAtType = LookAtType::Point;
    if (engine::Transform* camera = m_cameraObj.get()) camera->SetRotation(engine::Quaternion::Euler(rotation));
}

// LateUpdate runs the animation while the keep time is above zero, so a keepTime of 0 starts
// nothing. With changeTime 0.5 and keepTime 2, half the change is added at 0.25 s, all of it from
// 0.5 s, and none once 2 s are exceeded. A second call restarts the clock and replaces the first.
void GameCameraWidget::PlayChangeOffset(engine::Vector3 change, float changeTime, float keepTime) {
    m_changeOffset = change;
    m_changeTimeStep = changeTime;
    m_KeepTime = keepTime;
    m_changedTime = 0;
}

void GameCameraWidget::ShakeY() {
    if (engine::Transform* camera = m_cameraObj.get()) _shakePreCachePoint = camera->position();
    shake_.Start(ShakeDir::e_shakedir_any, 0.2f, 0.1f, 0.1f);
}

void GameCameraWidget::ShaleAny(float time) {
    if (engine::Transform* camera = m_cameraObj.get()) _shakePreCachePoint = camera->position();
    shake_.Start(ShakeDir::e_shakedir_any, 0.1f, 0.1f, time);
}

void GameCameraWidget::PlayCameraShake(ShakeDir direction, float amplitude, float frequency, float time) {
    shake_.Start(direction, amplitude, frequency, time);
}

void GameCameraWidget::Hide() { gameObject()->SetActive(false); }
void GameCameraWidget::Show() { gameObject()->SetActive(true); }

// The position is worked out before the offset animation advances, so a changed offset moves the
// camera one frame later. During a shake the look-at point is not applied and the camera keeps its
// rotation.
void GameCameraWidget::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* camera = m_cameraObj.get();
    if (engine::Transform* node = m_targetObj.get(); node && camera) {
        m_lookAtTarget = node->position() + m_curTargetOffset;
        if (shake_.running()) {
            // The camera sits on its target point and shakes round it; a stopped clock holds it.
            if (engine::Time::timeScale() > 0) camera->SetPosition(m_lookAtTarget + shake_.Step(dt, camera->rotation()));
        } else {
            const float noLimit = std::numeric_limits<float>::infinity();
            // Without elapsed time the spring step is skipped, which leaves the position and the
            // stored velocity as they are.
            if (dt > 0)
                camera->SetPosition(engine::Vector3::SmoothDamp(camera->position(), m_lookAtTarget, m_cameraVelocity,
                                                                m_cameraDamping, noLimit, dt));
            if (m_lookAtType == LookAtType::Point) camera->LookAt(m_lookAtPosition);
        }
    }
    if (m_KeepTime > 0) {
        m_changedTime += dt;
        if (m_changedTime > m_KeepTime) {
            // The keep time doubles as the running flag; zero ends the animation and the offset
            // snaps back.
            m_KeepTime = 0;
            m_curTargetOffset = m_targetOffset;
        } else {
            // Rising while within the change time, then held at the full change (a frame that
            // steps past the change time lands on the full offset, not short of it).
            const float t = m_changeTimeStep > 0 ? engine::Mathf::Clamp01(m_changedTime / m_changeTimeStep) : 1.0f;
            m_curTargetOffset = m_targetOffset + m_changeOffset * t;
        }
    }
}
