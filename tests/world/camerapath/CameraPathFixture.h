#pragma once
// A path object with its control points, and a camera to move along it, on a fresh engine.
#include <string>
#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "world/camerapath/CameraPath.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathFOVList.h"
#include "world/camerapath/CameraPathOrientationList.h"
#include "world/camerapath/CameraPathSpeedList.h"
#include "world/camerapath/CameraPathTiltList.h"

namespace noxtest {

class CameraPathTest : public EngineTest {
protected:
    // A path through the points (relative to the path object), stored values calculated.
    // The field-of-view, orientation and tilt lists hold the entries AddPoint gave them.
    CameraPath* MakePath(const std::vector<engine::Vector3>& points,
                         CameraPath::Interpolation interpolation = CameraPath::Interpolation::Linear, bool looped = false,
                         const std::string& name = "Path") {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* path = object->AddComponent<CameraPath>();
        for (const engine::Vector3& p : points) {
            auto* point = object->AddComponent<CameraPathControlPoint>();
            point->SetPosition(p);
            path->AddPoint(point);
        }
        path->SetLooped(looped);
        path->SetInterpolation(interpolation);
        path->RecalculateStoredValues();
        return path;
    }
    // Empties the three lists that AddPoint filled.
    static void ClearPointLists(CameraPath* path) {
        path->fovList()->Clear();
        path->orientationList()->Clear();
        path->tiltList()->Clear();
    }
    // A camera object, and an animator on the path that moves it (not playing on start),
    // with the path speed given.
    CameraPathAnimator* MakeAnimator(CameraPath* path, float speed = 10) {
        if (!camera) {
            engine::GameObject* object = engine::GameObject::Create("Cam");
            camera = object->AddComponent<engine::Camera>();
        }
        auto* animator = path->gameObject()->AddComponent<CameraPathAnimator>();
        animator->playOnStart = false;
        animator->animationObject = camera->transform();
        animator->SetPathSpeed(speed);
        animator->normalised = false;
        return animator;
    }
    template <class T>
    T* AddEntry(CameraPath* path) {
        return path->gameObject()->AddComponent<T>();
    }
    // Counts the animator's events by name, in the order raised.
    void Record(CameraPathAnimator* a) {
        a->AnimationStartedEvent.Add([this] { events.push_back("started"); });
        a->AnimationPausedEvent.Add([this] { events.push_back("paused"); });
        a->AnimationStoppedEvent.Add([this] { events.push_back("stopped"); });
        a->AnimationFinishedEvent.Add([this] { events.push_back("finished"); });
        a->AnimationLoopedEvent.Add([this] { events.push_back("looped"); });
        a->AnimationPingPongEvent.Add([this] { events.push_back("pingpong"); });
        a->AnimationPointReachedWithNumberEvent.Add([this](int32_t i) { events.push_back("point " + std::to_string(i)); });
        a->AnimationCustomEvent.Add([this](const std::string& n) { events.push_back("custom " + n); });
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> events;
};

}  // namespace noxtest
