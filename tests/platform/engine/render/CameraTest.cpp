#include <gtest/gtest.h>

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Camera;
using engine::GameObject;

class CameraTest : public noxtest::EngineTest {};

TEST_F(CameraTest, LooksUpTheMainCameraEveryEnabledCameraAndTheCameraBelowAnObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);

    GameObject* rig = GameObject::Create("Rig");
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetParent(rig->transform());
    Camera* onHead = head->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(onHead->fieldOfView, 60);
    EXPECT_EQ(Camera::FindOn(rig), onHead);
    EXPECT_EQ(Camera::FindOn(nullptr), nullptr);
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged

    GameObject* main = GameObject::Create("Main");
    main->SetTag("MainCamera");
    Camera* mainCamera = main->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), mainCamera);
    EXPECT_EQ(Camera::allCamerasCount(), 2);

    mainCamera->SetEnabled(false);
    head->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    EXPECT_EQ(Camera::FindOn(rig), nullptr);  // inactive children are not searched
}
