#pragma once
// Moves an object (in the game a camera) along the camera path on the same object, over time.
//
// Each frame while playing: advance the percentage (play mode, path time, delays), place and
// turn the object, set the camera's field of view, fire the path's events and delays, and
// report the control points passed. An object with a camera is moved after all updates
// (LateUpdate), any other in Update. A finished path with a next path starts the next
// path's animator. Percentages here are in the path's animation terms (normalised when the
// path is). Main thread.
#include <cstdint>
#include <string>

#include "core/base/Delegate.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
class Camera;
}
class CameraPath;

class CameraPathAnimator : public engine::Component {
public:
    enum class animationModes : int32_t { once = 0, loop = 1, reverse = 2, reverseLoop = 3, pingPong = 4 };
    enum class orientationModes : int32_t {
        custom = 0,
        target = 1,
        mouselook = 2,
        followpath = 3,
        reverseFollowpath = 4,
        followTransform = 5,
        twoDimentions = 6,
        fixedOrientation = 7,
        none = 8,
    };

    engine::Ref<engine::Transform> animationObject;
    engine::Ref<engine::Transform> orientationTarget;
    bool animateSceneObjectInEditor = false;  // authoring preview flag; no effect here
    bool playOnStart = true;
    animationModes animationMode = animationModes::once;
    orientationModes orientationMode = orientationModes::custom;
    engine::Vector3 fixedOrientaion = engine::Vector3::forward();  // fixedOrientation: the look direction
    bool normalised = true;  // handed to the path when playing
    float minimumCameraSpeed = 0.01f;
    float pingPongDirection = 1;
    float nearestOffset = 0;  // followTransform: added to the nearest percentage
    // mouselook: degrees of turn per unit of the "Mouse X" and "Mouse Y" axes.
    float mouseSensitivity = 1.0f;

    DelegateList<void()> AnimationStartedEvent;
    DelegateList<void()> AnimationPausedEvent;
    DelegateList<void()> AnimationStoppedEvent;
    DelegateList<void()> AnimationFinishedEvent;
    DelegateList<void()> AnimationLoopedEvent;
    DelegateList<void()> AnimationPingPongEvent;
    DelegateList<void()> AnimationPointReachedEvent;
    DelegateList<void(int32_t)> AnimationPointReachedWithNumberEvent;  // the control point's index
    DelegateList<void(const std::string&)> AnimationCustomEvent;       // a broadcast event's name

    // Starts or resumes. Without an animation object logs an error naming the path object and
    // stops. From the start of the direction of play it raises AnimationStartedEvent and
    // begins a new pass of the events and delays.
    void Play();
    // Stops moving and keeps the percentage.
    void Pause();
    // Stops moving and sets the percentage to 0.
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isCamera() const { return isCamera_; }
    engine::Camera* animationObjectCamera() const { return camera_.get(); }
    CameraPath* cameraPath() const { return path_.get(); }
    float percentage() const { return percentage_; }
    // Moves to a percentage (clamped to 0..1) without firing anything on the way.
    void Seek(float percentage);
    float pathSpeed() const { return pathSpeed_; }
    void SetPathSpeed(float speed) { pathSpeed_ = speed; }
    // Seconds for the whole path at the current speed.
    float pathTime() const { return pathTime_; }
    // Seconds of pause left from a delay.
    float delayTime() const { return delayTime_; }

    // One frame's work with the frame time dt; the component calls it each frame.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool runsBackwards() const;
    void FindCamera();
    void UpdatePathTime();
    void UpdateAnimationTime(float dt);
    void UpdateAnimation();
    void UpdatePointReached();
    engine::Quaternion GetAnimatedOrientation(float percentage);
    void OnCustomEvent(const std::string& name);
    void OnDelay(float time);
    void LogNoAnimationObject() const;

    engine::Ref<CameraPath> path_;
    engine::Ref<engine::Camera> camera_;
    bool isCamera_ = false;
    bool camerasInScene_ = true;
    bool playing_ = false;
    bool everPlayed_ = false;
    bool seeked_ = false;
    float pathSpeed_ = 10.0f;
    float percentage_ = 0;
    float lastPercentage_ = 0;
    bool includeLast_ = false;  // the next point check includes lastPercentage_ (a new pass)
    float pathTime_ = 0;
    float delayTime_ = 0;
    float mouseYaw_ = 0, mousePitch_ = 0;
};
