// One frame of the animator, in order:
//   A. time: a pending delay counts down and holds everything; otherwise the play mode moves
//      the percentage by dt / pathTime (a path of length 0 has path time 0 and steps straight
//      to its end) and handles the ends: once and reverse finish on the frame after reaching
//      their end, loop and reverseLoop wrap, pingPong turns round.
//   B. place: the speed at the new percentage gives the path time for the next frame; the
//      object moves to the path position, turns by the orientation mode, and its camera takes
//      the path's field of view; then the event and delay lists fire what was passed.
//   C. points: the control points passed since the last frame are reported.
// Each check covers the range moved over since its last processed percentage, leaving that
// one out, so an entry fires once per pass even while the object waits on it; Play from the
// start of the direction of play opens a new pass that includes the start itself.
#include "world/camerapath/CameraPathAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathFOVList.h"
#include "world/camerapath/CameraPathSpeedList.h"

using engine::Quaternion;
using engine::Vector3;

void CameraPathAnimator::Awake() {
    CameraPath* path = GetComponent<CameraPath>();
    path_ = path ? path : gameObject()->AddComponent<CameraPath>();
    if (engine::Camera::allCamerasCount() == 0) {
        engine::Debug::LogWarning("Warning: There are no cameras in the scene");
        camerasInScene_ = false;
    }
    FindCamera();
    percentage_ = runsBackwards() ? 1.0f : 0.0f;
    lastPercentage_ = percentage_;
}

void CameraPathAnimator::OnEnable() {
    if (CameraPath* path = path_.get()) {
        if (CameraPathEventList* events = path->eventList())
            events->CameraPathEventPoint.AddUnique(Delegate<void(const std::string&)>::Bind(this, &CameraPathAnimator::OnCustomEvent));
        if (CameraPathDelayList* delays = path->delayList())
            delays->CameraPathDelayEvent.AddUnique(Delegate<void(float)>::Bind(this, &CameraPathAnimator::OnDelay));
    }
}

void CameraPathAnimator::OnDisable() {
    if (CameraPath* path = path_.get()) {
        if (CameraPathEventList* events = path->eventList())
            events->CameraPathEventPoint.RemoveLast(Delegate<void(const std::string&)>::Bind(this, &CameraPathAnimator::OnCustomEvent));
        if (CameraPathDelayList* delays = path->delayList())
            delays->CameraPathDelayEvent.RemoveLast(Delegate<void(float)>::Bind(this, &CameraPathAnimator::OnDelay));
    }
}

void CameraPathAnimator::Start() {
    // Fields set in code after the component was added (a backward mode) take effect here.
    if (!everPlayed_ && !seeked_) {
        percentage_ = runsBackwards() ? 1.0f : 0.0f;
        lastPercentage_ = percentage_;
    }
    if (playOnStart) Play();
    if ((orientationMode == orientationModes::target || orientationMode == orientationModes::followTransform) &&
        !orientationTarget)
        engine::Debug::LogWarning("There has not been an orientation target specified in the Animation component of Camera Path.");
}

void CameraPathAnimator::Update() {
    if (!isCamera_) Step(engine::Time::deltaTime());
}

void CameraPathAnimator::LateUpdate() {
    if (isCamera_) Step(engine::Time::deltaTime());
}

bool CameraPathAnimator::runsBackwards() const {
    return animationMode == animationModes::reverse || animationMode == animationModes::reverseLoop ||
           (animationMode == animationModes::pingPong && pingPongDirection < 0);
}

void CameraPathAnimator::FindCamera() {
    engine::Transform* object = animationObject.get();
    camera_ = camerasInScene_ && object ? engine::Camera::FindOn(object->gameObject()) : nullptr;
    isCamera_ = camera_.get() != nullptr;
}

void CameraPathAnimator::LogNoAnimationObject() const {
    engine::Debug::LogError(
        "There is no animation object specified in the Camera Path Animator component: there is nothing to animate.\n"
        "The component is on the camera path object '" +
        gameObject()->name() + "'.");
}

void CameraPathAnimator::Play() {
    if (!animationObject || !path_) {
        LogNoAnimationObject();
        Stop();
        return;
    }
    FindCamera();
    playing_ = true;
    everPlayed_ = true;
    CameraPath* path = path_.get();
    path->SetNormalised(normalised);
    const bool backwards = runsBackwards();
    if ((backwards && percentage_ == 1.0f) || (!backwards && percentage_ == 0.0f)) {
        AnimationStartedEvent.Invoke();
        const float end = percentage_;
        if (CameraPathEventList* events = path->eventList()) events->ResetLastPercentage(end);
        if (CameraPathDelayList* delays = path->delayList()) delays->ResetLastPercentage(end);
        includeLast_ = true;
    }
    lastPercentage_ = percentage_;
    UpdatePathTime();
}

void CameraPathAnimator::Pause() {
    playing_ = false;
    AnimationPausedEvent.Invoke();
}

void CameraPathAnimator::Stop() {
    playing_ = false;
    percentage_ = 0;
    lastPercentage_ = 0;
    delayTime_ = 0;
    AnimationStoppedEvent.Invoke();
}

void CameraPathAnimator::Seek(float percentage) {
    percentage_ = engine::Mathf::Clamp01(percentage);
    lastPercentage_ = percentage_;
    seeked_ = true;
}

void CameraPathAnimator::Step(float dt) {
    if (playing_) {
        if (!animationObject) {
            LogNoAnimationObject();
            Stop();
            return;
        }
        UpdateAnimationTime(dt);
        if (!playing_ || !animationObject) return;  // finished, or a handler stopped it
        UpdateAnimation();
        UpdatePointReached();
        return;
    }
    CameraPath* path = path_.get();
    CameraPath* next = path ? path->nextPath() : nullptr;
    if (next && next != path && percentage_ >= 1.0f) {
        if (auto* nextAnimator = next->GetComponent<CameraPathAnimator>()) nextAnimator->Play();
        Stop();
    }
}

void CameraPathAnimator::UpdatePathTime() {
    CameraPath* path = path_.get();
    if (!path) return;
    CameraPathSpeedList* speeds = path->speedList();
    float speed = speeds && speeds->enabled() ? path->GetPathSpeed(percentage_) : pathSpeed_ * path->GetPathEase(percentage_);
    speed = std::max(speed, minimumCameraSpeed);
    pathTime_ = speed > 0 ? path->pathLength() / speed : 0.0f;
}

void CameraPathAnimator::UpdateAnimationTime(float dt) {
    if (orientationMode == orientationModes::followTransform) {
        // Nothing advances in time: the object keeps to the path point nearest its target.
        if (engine::Transform* target = orientationTarget.get(); target && path_)
            percentage_ = engine::Mathf::Clamp01(path_->GetNearestPoint(target->position()) + nearestOffset);
        return;
    }
    if (delayTime_ > 0) {
        delayTime_ -= dt;
        if (delayTime_ < 0) delayTime_ = 0;
        return;
    }
    const float step = pathTime_ > 0 ? dt / pathTime_ : 1.0f;
    switch (animationMode) {
        case animationModes::once:
            if (percentage_ >= 1.0f) {
                playing_ = false;
                AnimationFinishedEvent.Invoke();
                return;
            }
            percentage_ += step;
            break;
        case animationModes::loop:
            if (percentage_ >= 1.0f) {
                percentage_ = lastPercentage_ = 0;
                AnimationLoopedEvent.Invoke();
            }
            percentage_ += step;
            break;
        case animationModes::reverse:
            if (percentage_ <= 0.0f) {
                percentage_ = 0;
                playing_ = false;
                AnimationFinishedEvent.Invoke();
                return;
            }
            percentage_ -= step;
            break;
        case animationModes::reverseLoop:
            if (percentage_ <= 0.0f) {
                percentage_ = lastPercentage_ = 1;
                AnimationLoopedEvent.Invoke();
            }
            percentage_ -= step;
            break;
        case animationModes::pingPong:
            percentage_ += step * pingPongDirection;
            if (percentage_ >= 1.0f) {
                lastPercentage_ = 1;
                percentage_ = 1.0f - step;
                pingPongDirection = -1;
                AnimationPingPongEvent.Invoke();
            } else if (percentage_ <= 0.0f) {
                percentage_ = step;
                lastPercentage_ = 0;
                pingPongDirection = 1;
                AnimationPingPongEvent.Invoke();
            }
            break;
    }
    percentage_ = engine::Mathf::Clamp01(percentage_);
}

void CameraPathAnimator::UpdateAnimation() {
    CameraPath* path = path_.get();
    engine::Transform* object = animationObject.get();
    if (!path || !object) return;
    UpdatePathTime();
    object->SetPosition(path->GetPathPosition(percentage_));
    if (orientationMode != orientationModes::none) object->SetRotation(GetAnimatedOrientation(percentage_));
    if (engine::Camera* camera = camera_.get(); camera && path->fovList() && path->fovList()->listEnabled) {
        float fov = path->GetPathFOV(percentage_);
        if (orientationMode == orientationModes::twoDimentions) camera->orthographicSize = fov;
        else camera->fieldOfView = fov;
    }
    const float pp = path->ParsePercentage(percentage_);
    if (CameraPathEventList* events = path->eventList()) events->ProcessEvents(pp);
    if (CameraPathDelayList* delays = path->delayList()) delays->ProcessDelays(pp);
}

void CameraPathAnimator::UpdatePointReached() {
    CameraPath* path = path_.get();
    if (!path || percentage_ == lastPercentage_) return;
    const float last = lastPercentage_;
    const bool includeLast = includeLast_;
    lastPercentage_ = percentage_;
    includeLast_ = false;
    if (std::fabs(percentage_ - last) > 0.999f) return;  // a wrap
    const bool forward = percentage_ > last;
    const float now = percentage_;
    auto inRange = [&](float e) {
        if (forward) return (e > last || (includeLast && e == last)) && e <= now;
        return (e < last || (includeLast && e == last)) && e >= now;
    };
    // The animator's percentage is in animation terms: compare with the points' own.
    const bool normalisedPath = path->normalised() && path->storedValueArraySize() > 0;
    const int32_t n = path->realNumberOfPoints();
    for (int32_t k = 0; k < n; ++k) {
        CameraPathControlPoint* point = path->GetPoint(forward ? k : n - 1 - k);
        if (!point) continue;
        if (inRange(normalisedPath ? point->normalisedPercentage : point->percentage)) {
            AnimationPointReachedEvent.Invoke();
            AnimationPointReachedWithNumberEvent.Invoke(point->index);
        }
    }
}

Quaternion CameraPathAnimator::GetAnimatedOrientation(float percentage) {
    CameraPath* path = path_.get();
    const Quaternion pathRotation = transform()->rotation();
    // World looks (towards a target, along the path) are final; rotations authored relative
    // to the path object turn with it.
    auto lookFrom = [](Vector3 from, Vector3 to) { return Quaternion::LookRotation(to - from); };
    switch (orientationMode) {
        case orientationModes::custom: return path->GetPathRotation(percentage) * pathRotation;
        case orientationModes::target:
            if (engine::Transform* target = orientationTarget.get())
                return lookFrom(path->GetPathPosition(percentage), target->position());
            return pathRotation;
        case orientationModes::mouselook: {
            mouseYaw_ += engine::Input::GetAxis("Mouse X") * mouseSensitivity;
            mousePitch_ = engine::Mathf::Clamp(mousePitch_ - engine::Input::GetAxis("Mouse Y") * mouseSensitivity, -89.0f, 89.0f);
            return path->GetPathRotation(percentage) * Quaternion::Euler(mousePitch_, mouseYaw_, 0) * pathRotation;
        }
        case orientationModes::followpath:
        case orientationModes::reverseFollowpath: {
            Vector3 dir = path->GetPathDirection(percentage);
            if (orientationMode == orientationModes::reverseFollowpath) dir = -dir;
            return Quaternion::LookRotation(dir) * Quaternion::AngleAxis(-path->GetPathTilt(percentage), Vector3::forward());
        }
        case orientationModes::followTransform: {
            engine::Transform* target = orientationTarget.get();
            if (!target) return Quaternion::identity();
            return lookFrom(path->GetPathPosition(percentage), target->position());
        }
        case orientationModes::twoDimentions: return pathRotation;
        case orientationModes::fixedOrientation: return Quaternion::LookRotation(fixedOrientaion) * pathRotation;
        case orientationModes::none: break;
    }
    return animationObject ? animationObject->rotation() : Quaternion::identity();
}

void CameraPathAnimator::OnCustomEvent(const std::string& name) { AnimationCustomEvent.Invoke(name); }

void CameraPathAnimator::OnDelay(float time) {
    if (time > 0) {
        delayTime_ = time;
        return;
    }
    Pause();
}
