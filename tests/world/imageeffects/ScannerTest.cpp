// The scan wave from the player camera and the gray picture: the wave's radius over time, the
// fog following it, what close gives back, the corner rays of the picture pass.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/GL.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFixture.h"
#include "world/camera/CameraGrayWidget.h"
#include "world/imageeffects/IE_Gray.h"
#include "world/imageeffects/ImageEffectComponents.h"
#include "world/imageeffects/ScannerEffect.h"

using engine::Vector3;

namespace {

class ScannerTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        RegisterImageEffectShaders();  // the gray pass's shader, as the client's start-up does
    }
    PlayerCameraWidget* MakeScanCamera() {
        PlayerCameraWidget* camera = MakeCamera();
        camera->getCamera()->depthTextureMode = engine::DepthTextureMode::DepthNormals;
        engine::RenderSettings::SetFogDensity(0.01f);
        return camera;
    }
    static constexpr engine::Color kTint{1, 0, 0, 1};
};

TEST_F(ScannerTest, OpenWithoutTheWaveSetsTheFogAtOnceHoldsTheFullRadiusThenTints) {
    PlayerCameraWidget* camera = MakeScanCamera();
    const int32_t inUse = engine::RenderTexture::temporaryInUse();
    camera->OpenScanner(kTint, 0.05f, false);
    ScannerEffect* scan = camera->scannerEffect();
    ASSERT_NE(scan, nullptr);
    EXPECT_TRUE(camera->isScannerOpen());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.05f);
    EXPECT_TRUE(scan->isScanner);
    EXPECT_EQ(scan->EffectMaterial->shaderName(), ScannerEffect::kWaveShader);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(ScannerEffect::kKeyword));
    EXPECT_EQ(camera->getCamera()->depthTextureMode, engine::DepthTextureMode::Depth);
    EXPECT_EQ(scan->EffectMaterial->GetColor("_Color"), kTint);
    EXPECT_EQ(scan->ScannerOrigin.get(), camera->FocalPoint());
    // The mask: a half-screen temporary texture for the child camera, drawing all but the ground.
    ASSERT_NE(scan->maskMap(), nullptr);
    EXPECT_EQ(scan->maskMap()->width(), 800);
    EXPECT_EQ(scan->maskMap()->height(), 450);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse + 1);
    ASSERT_NE(scan->maskCamera(), nullptr);
    EXPECT_EQ(scan->maskCamera()->targetTexture, scan->maskMap());
    EXPECT_EQ(scan->maskCamera()->cullingMask & camtest::Mask(LayerHelper::Ground()), 0);
    EXPECT_EQ(scan->maskObject()->name(), ScannerEffect::kMaskChild);

    Frames(30);
    EXPECT_FLOAT_EQ(scan->ScanDistance, 500);
    EXPECT_TRUE(scan->isScanner);
    Frames(31);  // past 2 s: the tint
    EXPECT_FALSE(scan->isScanner);
    EXPECT_EQ(scan->EffectMaterial->shaderName(), ScannerEffect::kAfterShader);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ScannerEffect::kKeyword));
    EXPECT_EQ(camera->getCamera()->depthTextureMode, engine::DepthTextureMode::None);
    EXPECT_TRUE(scan->enabled());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.05f);

    // A second open while one is open does nothing.
    camera->OpenScanner({0, 1, 0, 1}, 0.2f, true);
    EXPECT_FALSE(scan->isScanner);
    EXPECT_EQ(scan->EffectMaterial->GetColor("_Color"), kTint);

    // Close without the wave: everything back at once.
    camera->SetEnable(false);
    camera->CloseScanner(false);
    EXPECT_FALSE(camera->isScannerOpen());
    EXPECT_FALSE(scan->enabled());
    EXPECT_EQ(scan->maskMap(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse);
    EXPECT_EQ(camera->getCamera()->depthTextureMode, engine::DepthTextureMode::DepthNormals);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.01f);
    EXPECT_FALSE(scan->fog()->enabled());
    EXPECT_FALSE(scan->maskObject()->activeSelf());
    EXPECT_EQ(camera->getCamera()->cullingMask, 0) << "the mask applied again, as the camera is disabled";
}

TEST_F(ScannerTest, TheWaveGrowsOverFiveSecondsWithTheFogAndRunsBackOnClose) {
    PlayerCameraWidget* camera = MakeScanCamera();
    const int32_t inUse = engine::RenderTexture::temporaryInUse();
    camera->OpenScanner(kTint, 0.11f, true);
    ScannerEffect* scan = camera->scannerEffect();
    ASSERT_NE(scan, nullptr);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.01f) << "the fog follows the wave";
    Frames(30);  // 1 s of 5 with quadratic ease-in: 500 x (1/5)^2 = 20
    EXPECT_NEAR(scan->ScanDistance, 20, 0.5f);
    EXPECT_NEAR(engine::RenderSettings::fogDensity(), 0.01f + 0.1f * 0.2f, 0.002f);
    Frames(45);  // 2.5 s: 125, past 100: the fog is at its end value
    EXPECT_NEAR(scan->ScanDistance, 125, 1);
    EXPECT_NEAR(engine::RenderSettings::fogDensity(), 0.11f, 1e-5f);
    Frames(80);
    EXPECT_FALSE(scan->isScanner);
    EXPECT_FLOAT_EQ(scan->ScanDistance, 500);

    // Close with the wave: back from 50 to 0 in 1.5 s, then everything given back.
    bool closed = false;
    camera->CloseScanner(true);
    EXPECT_TRUE(scan->isScanner);
    EXPECT_FLOAT_EQ(scan->ScanDistance, 50);
    EXPECT_EQ(camera->getCamera()->depthTextureMode, engine::DepthTextureMode::Depth);
    Frames(20);
    EXPECT_LT(scan->ScanDistance, 50);
    EXPECT_GT(scan->ScanDistance, 0);
    EXPECT_TRUE(scan->enabled());
    Frames(30);
    closed = !scan->enabled();
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(scan->ScanDistance, 0);
    EXPECT_EQ(camera->getCamera()->depthTextureMode, engine::DepthTextureMode::DepthNormals);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.01f);
    EXPECT_EQ(scan->maskMap(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ScannerEffect::kKeyword));

    // Opened again: the same effect, a new mask texture.
    camera->OpenScanner(kTint, 0.05f, true);
    EXPECT_EQ(camera->scannerEffect(), scan);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse + 1);
    PlayerCameraWidget::Release();
    Frames(1);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse) << "disposing the camera gives the mask back";
}

TEST_F(ScannerTest, CornerRaysAndThePicturePassQuad) {
    engine::GameObject* object = engine::GameObject::Create("View");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;  // h = 1
    camera->farClipPlane = 100;
    camera->SetAspect(2);
    Vector3 rays[4];
    ScannerEffect::CornerRays(*camera, rays);
    // Looking along +z with right +x and up +y: forward -+ 2 right -+ up, each scaled to
    // 100 x |(-2, 1, 1)| = 100 sqrt 6: the rays are 100 x the corner vectors.
    const Vector3 expected[4] = {{-200, -100, 100}, {200, -100, 100}, {200, 100, 100}, {-200, 100, 100}};
    for (int i = 0; i < 4; ++i) noxtest::ExpectNear(rays[i], expected[i], 1e-2f);

    // Turned to look along +x: forward (1, 0, 0), right (0, 0, -1).
    object->transform()->SetEulerAngles({0, 90, 0});
    ScannerEffect::CornerRays(*camera, rays);
    noxtest::ExpectNear(rays[0], Vector3(100, -100, 200), 1e-2f);
    noxtest::ExpectNear(rays[2], Vector3(100, 100, -200), 1e-2f);

    // The picture pass while the wave runs: the quad with the rays as its second coordinates.
    PlayerCameraWidget* player = MakeScanCamera();
    player->getCamera()->targetTexture = std::make_shared<engine::RenderTexture>(64, 36, 24);
    player->OpenScanner(kTint, 0.05f, true);
    ScannerEffect* scan = player->scannerEffect();
    engine::GL::ClearRecorded();
    player->getCamera()->Render();
    Vector3 wanted[4];
    ScannerEffect::CornerRays(*player->getCamera(), wanted);
    bool found = false;
    for (const engine::GL::Quad& quad : engine::GL::recorded()) {
        if (quad.shaderName != ScannerEffect::kWaveShader) continue;
        found = true;
        EXPECT_TRUE(quad.orthographic);
        EXPECT_EQ(quad.pass, 0);
        for (int i = 0; i < 4; ++i) noxtest::ExpectNear(quad.corners[i].uv1, wanted[i], 1e-3f);
        noxtest::ExpectNear(quad.corners[2].uv0, Vector3(1, 1, 0), 1e-6f);
    }
    EXPECT_TRUE(found);
    const Vector3 origin = player->FocalPoint()->position();
    EXPECT_EQ(scan->EffectMaterial->GetVector("_WorldSpaceScannerPos"), engine::Vector4(origin.x, origin.y, origin.z, 0));
    EXPECT_FLOAT_EQ(scan->EffectMaterial->GetFloat("_ScanDistance"), scan->ScanDistance);
    // The mask camera's white quad at depth -99.99 with every pass of its material.
    engine::GL::ClearRecorded();
    scan->maskCamera()->Render();
    ASSERT_FALSE(engine::GL::recorded().empty());
    const engine::GL::Quad& mask = engine::GL::recorded().back();
    EXPECT_EQ(mask.shaderName, ScannerMask::kMaskShader);
    EXPECT_FLOAT_EQ(mask.corners[0].position.z, -99.99f);
    EXPECT_EQ(mask.target.lock(), scan->maskMap());
}

TEST_F(ScannerTest, GrayGoesOnAndOffThroughTheTransition) {
    CameraGrayWidget::Transition(true);  // no player camera: nothing
    PlayerCameraWidget* camera = MakeCamera();
    CameraGrayWidget::Transition(true);
    IE_Gray* gray = camera->gameObject()->GetComponent<IE_Gray>();
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->enabled());
    CameraGrayWidget::Transition(false);
    EXPECT_FALSE(gray->enabled());
    EXPECT_EQ(camera->gameObject()->GetComponent<IE_Gray>(), gray);
    CameraGrayWidget::Transition(true);
    EXPECT_TRUE(gray->enabled());
}

}  // namespace
