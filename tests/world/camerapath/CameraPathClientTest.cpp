// A camera path in the running client: after the hand-over, with the Lua main script up, the
// main camera crosses the map's ground along a path with speed changes, a delay and an event,
// and the path's finish is reported once.
#include <gtest/gtest.h>

#include "app/AppMainFixture.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "world/camerapath/CameraPath.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathSpeedList.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class CameraPathInTheClient : public noxtest::AppMainFixture {};

TEST_F(CameraPathInTheClient, TheMainCameraCrossesTheMapWithItsSpeedsADelayAndAnEventAndFinishesOnce) {
    PlaceScripts();
    ASSERT_NE(HandOver(), nullptr);
    RunToLua();
    ASSERT_NE(LuaMgr::Instance(), nullptr);

    // The map's ground: 200 by 200 units at height 0.
    GameObject* ground = GameObject::Create("map_ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();

    // Forty units across the map at a height of 12, through a middle point.
    GameObject* pathObject = GameObject::Create("cpa_1");
    pathObject->transform()->SetPosition({-20, 12, 0});
    auto* path = pathObject->AddComponent<CameraPath>();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(20, 0, 5), Vector3(40, 0, 0)}) {
        auto* point = pathObject->AddComponent<CameraPathControlPoint>();
        point->SetPosition(p);
        point->SetForwardControlPoint({6, 0, 0});
        path->AddPoint(point);
    }
    path->RecalculateStoredValues();
    const float speeds[] = {8, 16};
    for (int i = 0; i < 2; ++i) {
        auto* s = pathObject->AddComponent<CameraPathSpeed>();
        s->SetSpeed(speeds[i]);
        path->speedList()->AddPoint(s, path->GetPoint(i));
    }
    auto* delay = pathObject->AddComponent<CameraPathDelay>();
    delay->time = 1;
    path->delayList()->AddPoint(delay, path->GetPoint(1));
    auto* cue = pathObject->AddComponent<CameraPathEvent>();
    cue->eventName = "reveal";
    path->eventList()->AddPoint(cue, 0.75f);

    auto* animator = pathObject->AddComponent<CameraPathAnimator>();
    animator->animationObject = cameraObject->transform();
    animator->orientationMode = CameraPathAnimator::orientationModes::followpath;
    int finished = 0, reveals = 0, heldFrames = 0;
    animator->AnimationFinishedEvent.Add([&] { ++finished; });
    animator->AnimationCustomEvent.Add([&](const std::string& name) { reveals += name == "reveal"; });

    // playOnStart: it plays from the frame loop's start phase.
    int frames = 0, overGround = 0;
    float slowest = 1e9f, fastest = 0;
    Vector3 last = cameraObject->transform()->position();
    while (finished == 0 && frames < 30 * 20) {
        Frames(1);
        ++frames;
        Vector3 now = cameraObject->transform()->position();
        engine::RaycastHit hit;
        overGround += engine::Physics::Raycast(now, Vector3::down(), hit, 50) && hit.collider && hit.collider->gameObject() == ground;
        float moved = Vector3::Distance(now, last) * 30;
        if (animator->delayTime() > 0) ++heldFrames;
        else if (frames > 1 && moved > 0) {
            slowest = std::min(slowest, moved);
            fastest = std::max(fastest, moved);
        }
        last = now;
    }
    ASSERT_EQ(finished, 1) << "after " << frames << " frames";
    Frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reveals, 1);
    EXPECT_GE(heldFrames, 28);  // a second in place at the middle point
    EXPECT_EQ(overGround, frames);
    EXPECT_EQ(cameraObject->transform()->position(), path->GetPathPosition(1));
    EXPECT_NEAR(slowest, 8, 1.5f);
    EXPECT_GT(fastest, 13);
    EXPECT_LT(fastest, 17);
    EXPECT_TRUE(animator->isCamera());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
