// Camera shakes and fades: how long a shake lasts, that offsets never pile up, that a stopped
// clock freezes it; what the scripts are told of fades and which fade calls back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/lua/IVelaLua.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/Time.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFadeWidget.h"
#include "world/camera/CameraFixture.h"
#include "world/camera/CameraShakeWidget.h"

using engine::Vector3;

namespace {

// The fade commands the scripts receive: (flag, time).
class FadeSink : public IVelaLua {
public:
    struct Call {
        int32_t flag;
        float time;
    };
    std::vector<Call> fades;
    void call(LuaCallCmd) override {}
    void call(LuaCallCmd, const Variant&) override {}
    void callIntFloat(LuaCallCmd id, int32_t a, float b) override {
        if (id == LuaCallCmd::onCameraFade) fades.push_back({a, b});
    }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
};

class CameraShakeFadeTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        sink = std::make_shared<FadeSink>();
        VelaLuaCallMgr::Register(sink);
    }
    void TearDown() override {
        VelaLuaCallMgr::Release();
        camtest::CameraTest::TearDown();
    }
    std::shared_ptr<FadeSink> sink;
};

TEST_F(CameraShakeFadeTest, ShakeZLastsTwoFramesAtThirtyAndThenClearsTheInputLock) {
    PlayerCameraWidget* camera = MakeCamera();
    CameraShakeWidget* shake = camera->GetShakeWidget();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(camera->GetShakeWidget(), shake) << "kept, not added again";
    camera->shakeLock = true;
    shake->ShakeZ(0.3f);
    Frames(1);
    EXPECT_TRUE(shake->isShaking());
    EXPECT_TRUE(camera->shakeLock);
    Frames(1);  // 0.067 s shaken: past 0.05, this frame still shakes and the shake is over
    EXPECT_FALSE(shake->isShaking());
    EXPECT_TRUE(camera->shakeLock);
    Frames(1);
    EXPECT_FALSE(camera->shakeLock);
}

TEST_F(CameraShakeFadeTest, AShakenNodeNobodyPlacesEndsWhereItBeganAndAStoppedClockFreezesIt) {
    engine::GameObject* object = engine::GameObject::Create("CutSceneCamera");
    object->transform()->SetPosition({1, 2, 3});
    auto* shake = object->AddComponent<CameraShakeWidget>();
    shake->ShaKeAny(0.5f, 0.4f, 2.0f);
    EXPECT_EQ(shake->shakePreCachePoint(), Vector3(1, 2, 3));
    Vector3 previous = object->transform()->position();
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        // Each frame's offset replaces the last: the node stays within the amplitude.
        EXPECT_LE(Vector3::Distance(object->transform()->position(), {1, 2, 3}), 0.4f + 1e-4f) << i;
        previous = object->transform()->position();
    }
    EXPECT_NE(previous, Vector3(1, 2, 3));

    engine::Time::SetTimeScale(0);
    const float shaken = shake->shake().m_ShakedTime;
    Frames(5);
    EXPECT_EQ(object->transform()->position(), previous) << "frozen in place";
    EXPECT_FLOAT_EQ(shake->shake().m_ShakedTime, shaken) << "and not advanced";
    engine::Time::SetTimeScale(1);

    Frames(30);
    EXPECT_FALSE(shake->isShaking());
    noxtest::ExpectNear(object->transform()->position(), Vector3(1, 2, 3), 1e-5f);
}

TEST_F(CameraShakeFadeTest, ANewShakeReplacesTheRunningOneAndAPlacedNodeIsShakenRoundItsNewPlace) {
    engine::GameObject* object = engine::GameObject::Create("Shaken");
    auto* shake = object->AddComponent<CameraShakeWidget>();
    shake->ShaKeAny(1.0f, 0.2f, 1.0f);
    Frames(3);
    shake->ShakeY(0.5f);
    EXPECT_EQ(shake->shake().m_shakeDir, ShakeDir::e_shakedir_y);
    EXPECT_FLOAT_EQ(shake->shake().m_ShakeTimeLength, 0.1f);
    EXPECT_FLOAT_EQ(shake->shake().m_ShakedTime, 0);
    // Placed elsewhere meanwhile: that place is the new rest point.
    object->transform()->SetPosition({10, 0, 0});
    Frames(1);
    // sin(1/30 x 0.1 x 2 pi) x 0.5 along the node's up.
    const float s = std::sin(1.0f / 30.0f * 0.1f * 6.2831853f) * 0.5f;
    noxtest::ExpectNear(object->transform()->position(), Vector3(10, s, 0), 1e-4f);
    Frames(5);
    noxtest::ExpectNear(object->transform()->position(), Vector3(10, 0, 0), 1e-5f);

    // A shake set without remembering the place moves the node from where it is.
    shake->PlayCameraShake(ShakeDir::e_shakedir_x, 1, 0.25f, 1);
    Frames(1);
    EXPECT_GT(object->transform()->position().x, 10.0f);
}

TEST_F(CameraShakeFadeTest, FadesTellTheScriptsAndOnlyTheLatestFadeCallsBack) {
    engine::GameObject* object = engine::GameObject::Create("Cam");
    int firstDone = 0, secondDone = 0;
    CameraFadeWidget::FadeIn(object, 1.0f, [&] { ++firstDone; });
    CameraFadeWidget* fade = object->GetComponent<CameraFadeWidget>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->AutoDes);
    ASSERT_EQ(sink->fades.size(), 1u);
    EXPECT_EQ(sink->fades[0].flag, 1);
    EXPECT_FLOAT_EQ(sink->fades[0].time, 1.0f);
    Frames(15);
    EXPECT_GT(fade->fadeRange(), 0.0f);
    EXPECT_LT(fade->fadeRange(), 1.0f);

    // A second fade on the same widget: the first ends without its callback.
    CameraFadeWidget::FadeOut(object, 0.5f, [&] { ++secondDone; });
    EXPECT_EQ(object->GetComponent<CameraFadeWidget>(), fade);
    ASSERT_EQ(sink->fades.size(), 2u);
    EXPECT_EQ(sink->fades[1].flag, 0);
    EXPECT_FLOAT_EQ(sink->fades[1].time, 0.5f);
    Frames(30);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(object->GetComponent<CameraFadeWidget>(), nullptr) << "destroyed itself at the end";
    Frames(30);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(CameraShakeFadeTest, WithoutAnObjectTheCallbackRunsAtOnceAndADestroyedWidgetNeverCallsBack) {
    int done = 0;
    CameraFadeWidget::FadeIn(nullptr, 1.0f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    CameraFadeWidget::FadeoutMainCam(1.0f, [&] { ++done; });  // no player camera
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(sink->fades.empty());

    PlayerCameraWidget* camera = MakeCamera();
    CameraFadeWidget::FadeInMainCam(0.5f, [&] { ++done; });
    CameraFadeWidget* fade = camera->gameObject()->GetComponent<CameraFadeWidget>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(sink->fades.size(), 1u);
    Frames(2);
    engine::Object::Destroy(fade);
    Frames(30);
    EXPECT_EQ(done, 2);

    // A callback that starts the next fade keeps the component for it.
    engine::GameObject* object = engine::GameObject::Create("Chained");
    int chained = 0;
    CameraFadeWidget::FadeIn(object, 0.1f, [&] {
        CameraFadeWidget::FadeOut(object, 0.1f, [&] { ++chained; });
    });
    Frames(10);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(sink->fades.size(), 3u);
}

}  // namespace
