// The modes that follow the main player's model: Trun tied below and behind it, Fall looking
// at the focal point from where it stands. The main player comes from the role registry.
#include <gtest/gtest.h>

#include "entities/EntityFixture.h"
#include "entities/EntityRole.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/VectorExpect.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scene/OcclusionBoxHelper.h"

using engine::Vector3;

namespace {

class TurnAndFallModesTest : public noxtest::EntityTest {
protected:
    void TearDown() override {
        PlayerCameraWidget::Release();
        noxtest::EntityTest::TearDown();
    }
    PlayerCameraWidget* MakeCamera() {
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        object->AddComponent<engine::Camera>();
        auto* widget = object->AddComponent<PlayerCameraWidget>();
        widget->initilize();
        return widget;
    }
};

TEST_F(TurnAndFallModesTest, TrunFollowsTheModelWithoutTargetAndLeavingItSnapsThenFreeClamps) {
    EntityRole* player = Spawn(7);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Prefab(), nullptr);
    EntityMgr::Roles().PlayerID = 7;
    player->SetPosition({4, 0, 2});
    player->Prefab()->transform()->SetLocalEulerAngles({0, 90, 0});
    PlayerCameraWidget* camera = MakeCamera();
    camera->ChangeMode(CameraHandlerType::Trun);
    EXPECT_EQ(camera->Angle.y, -80);
    EXPECT_EQ(camera->minAngle, -90);
    Frames(1);
    // No target is set: the camera is still tied to the model, 5 behind (model forward +x)
    // and 5 below (model up), turned from the model's angles by -60 about x.
    engine::Transform* model = player->Prefab()->transform();
    noxtest::ExpectNear(camera->getTransform()->position(), Vector3(4, 0, 2) - model->forward() * 5 - model->up() * 5, 1e-4f);
    noxtest::ExpectNear(camera->getTransform()->eulerAngles(), engine::Quaternion::Euler(-60, 90, 0).eulerAngles(), 1e-2f);

    camera->LookAtTargetImm(player);
    const Vector3 focal = camera->focalPointNode()->position();
    camera->ChangeMode(CameraHandlerType::Free);
    // Leaving Trun snaps behind the focal point at originLookAtDistance with pitch -80 ...
    const Vector3 back = engine::Quaternion::Euler(-80, 0, 0) * Vector3::forward();
    noxtest::ExpectNear(camera->getTransform()->position(), focal - back * camera->originLookAtDistance + Vector3::up() * 0.5f, 1e-3f);
    // ... and Free takes the pitch back into its limits.
    EXPECT_EQ(camera->minAngle, -15);
    EXPECT_EQ(camera->Angle.y, -15);
}

TEST_F(TurnAndFallModesTest, FallStaysAndLooksAtTheFocalPoint) {
    EntityRole* player = Spawn(8);
    ASSERT_NE(player, nullptr);
    EntityMgr::Roles().PlayerID = 8;
    PlayerCameraWidget* camera = MakeCamera();
    camera->LookAtTargetImm(player);
    camera->ChangeMode(CameraHandlerType::Fall);
    camera->getTransform()->SetPosition({10, 10, 10});
    player->SetPosition({0, 0, 5});
    Frames(20);
    noxtest::ExpectNear(camera->getTransform()->position(), Vector3(10, 10, 10), 1e-5f);
    const Vector3 toFocal = (camera->focalPointNode()->position() - Vector3(10, 10, 10)).normalized();
    noxtest::ExpectNear(camera->getTransform()->forward(), toFocal, 1e-4f);
}

}  // namespace
