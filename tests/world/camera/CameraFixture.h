#pragma once
// A player camera on a fresh engine, made as the scripts' camera creator makes it (a
// "MainCamera" object with a camera, the widget initialised, collision layers "BlockCameraMask"
// and "Ground", origin rotation (0, 10), target offset up), and a plain target that tests move
// by hand. 1/30 s frames.
#include <gtest/gtest.h>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scene/OcclusionBoxHelper.h"

namespace camtest {

class FakeTarget : public IPlayerCameraTarget {
public:
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    bool disposed = false;

    engine::Vector3 Forward() const override { return forward; }
    engine::Vector3 Position() const override { return position; }
    engine::Quaternion Rotation() const override { return rotation; }
    bool IsDispose() const override { return disposed; }
};

inline int32_t Mask(int32_t layer) { return static_cast<int32_t>(1u << layer); }

class CameraTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        engine::Screen::SetResolution(1600, 900, true);  // the 16:9 the distances are given for
    }
    void TearDown() override {
        PlayerCameraWidget::Release();
        OcclusionBoxHelper::Clear();
        noxtest::EngineTest::TearDown();
    }

    PlayerCameraWidget* MakeCamera() {
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
        auto* widget = object->AddComponent<PlayerCameraWidget>();
        widget->initilize();
        widget->collisionLayers = Mask(LayerHelper::BlockCameraMask()) | Mask(LayerHelper::Ground());
        widget->originRotation = {0, 10};
        widget->targetOffset = {0, 1, 0};
        return widget;
    }

    engine::InputState& input() { return engine->input(); }
};

}  // namespace camtest
