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

// A camera at (1, 2, 3) looking along +z on the 1280 x 720 screen, field of view 90.
TEST_F(CameraTest, ProjectionMatricesAndScreenPointsMatchHandComputedValues) {
    GameObject* object = GameObject::Create("View");
    object->transform()->SetPosition({1, 2, 3});
    Camera* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 90;
    EXPECT_EQ(camera->cullingMask, ~0);
    EXPECT_TRUE(camera->allowHDR && camera->allowMSAA && camera->useOcclusionCulling);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);

    // View space looks down -z: a point 10 ahead is at view z -10.
    const engine::Vector3 view = camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 13});
    EXPECT_NEAR(view.z, -10, 1e-5f);
    EXPECT_NEAR(view.x, 0, 1e-5f);

    // 10 ahead and 10 right: tan 45 x 10 = 10 half height, 17.78 half width: x at 0.78125 of the
    // width; 5 up: y at 0.75 of the height.
    const engine::Vector3 p = camera->WorldToScreenPoint({11, 7, 13});
    EXPECT_NEAR(p.x, 1000, 1e-2f);
    EXPECT_NEAR(p.y, 540, 1e-2f);
    EXPECT_NEAR(p.z, 10, 1e-4f);
    // The matrices give the same pixels.
    const engine::Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const engine::Vector3& world : {engine::Vector3(11, 7, 13), engine::Vector3(-3, 0, 8), engine::Vector3(1, 2, 500)}) {
        const engine::Vector3 ndc = clip.MultiplyPoint(world);
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, screen.y, 1e-2f);
    }
    // Depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(clip.MultiplyPoint({1, 2, 3 + camera->nearClipPlane}).z, -1, 1e-4f);
    EXPECT_NEAR(clip.MultiplyPoint({1, 2, 3 + camera->farClipPlane}).z, 1, 1e-3f);

    // The screen ray through (1000, 540) passes the same point.
    const engine::Ray ray = camera->ScreenPointToRay({1000, 540, 0});
    const engine::Vector3 at = ray.GetPoint((engine::Vector3(11, 7, 13) - ray.origin).magnitude());
    EXPECT_NEAR(at.x, 11, 1e-3f);
    EXPECT_NEAR(at.y, 7, 1e-3f);

    // Orthographic: half height 5, half width 5 x aspect; a set aspect replaces the screen's.
    camera->orthographic = true;
    camera->SetAspect(2);
    const engine::Vector3 corner = camera->WorldToScreenPoint({1 + 10, 2 + 5, 13});
    EXPECT_NEAR(corner.x, 1280, 1e-2f);
    EXPECT_NEAR(corner.y, 720, 1e-2f);
    const engine::Vector3 ortho = camera->projectionMatrix().MultiplyPoint(camera->worldToCameraMatrix().MultiplyPoint3x4({11, 7, 13}));
    EXPECT_NEAR(ortho.x, 1, 1e-5f);
    EXPECT_NEAR(ortho.y, 1, 1e-5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
}
