// The planar reflection: the surface chosen, the reflection camera made once with its name,
// log line, texture and settings, the mirror and oblique matrices against hand-computed
// values, one render per camera per frame, and the materials' textures put back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderTexture.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFixture.h"
#include "world/imageeffects/IE_Reflection.h"

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), eps) << "row " << r << " col " << c;
}

class ReflectionTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        player = MakeCamera();
        eye = player->getTransform();
        eye->SetPosition({0, 2, -10});
        eye->SetEulerAngles({20, 0, 0});
        holder = engine::GameObject::Create("water");
        reflection = holder->AddComponent<IE_Reflection>();
        material = std::make_shared<engine::Material>("Test/Water");
        material->SetTexture("_ReflectionTex", original);
        reflection->reflectiveMaterials.push_back(material);
    }

    // A flat 2 x 2 surface at the point, its up being the surface normal.
    engine::GameObject* Surface(const std::string& name, Vector3 at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{-1, 0, -1}, {1, 0, 1}});
        g->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        g->AddComponent<engine::MeshRenderer>();
        reflection->reflectiveObjects.emplace_back(g);
        return g;
    }

    int HandRenders(const std::string& name) const {
        int n = 0;
        for (const auto& r : engine::RenderLog::renders()) n += r.byHand && r.cameraName == name;
        return n;
    }

    PlayerCameraWidget* player = nullptr;
    engine::Transform* eye = nullptr;
    engine::GameObject* holder = nullptr;
    IE_Reflection* reflection = nullptr;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::RenderTexture> original = std::make_shared<engine::RenderTexture>(2, 2, 0);
};

TEST_F(ReflectionTest, TheNearestVisibleSurfaceIsUsedTheFirstAmongEqualsNeverAnInvisibleOne) {
    engine::GameObject* hidden = Surface("hidden", {0, 0, -9});  // nearest, but switched off
    hidden->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    Surface("behind", {0, 0, -12});                                // near, but behind the camera
    engine::GameObject* left = Surface("left", {-3, 0, 10});
    Surface("right", {3, 0, 10});                                  // as far as left, listed after it
    Surface("far", {0, 0, 40});
    Frames(1);
    ASSERT_TRUE(reflection->reflectiveSurfaceHeight);
    EXPECT_EQ(reflection->reflectiveSurfaceHeight.get(), left->transform());
    EXPECT_EQ(HandRenders("waterReflectionMainCamera"), 1);
}

TEST_F(ReflectionTest, OnlyInvisibleSurfacesRenderNothing) {
    Surface("behind", {0, 0, -30});
    Frames(2);
    EXPECT_FALSE(reflection->reflectiveSurfaceHeight);
    EXPECT_FALSE(reflection->reflectionCamera);
    EXPECT_EQ(material->GetTexture("_ReflectionTex"), original);
}

TEST_F(ReflectionTest, TheReflectionCameraIsMadeOnceNamedLoggedAndSizedByQuality) {
    Surface("pool", {0, 0, 5});
    struct Case {
        bool high;
        bool rgb565;
        int32_t w, h;
        engine::RenderTextureFormat format;
    };
    for (const Case& c : {Case{false, true, 800, 450, engine::RenderTextureFormat::RGB565},
                          Case{true, false, 1200, 675, engine::RenderTextureFormat::Default}}) {
        reflection->HighQuality(c.high);
        engine->device().unsupportedRenderTextureFormats = c.rgb565 ? 0u : 1u << 4;
        reflection->reflectionMask = 1 << 3;
        Frames(2);
        engine::Camera* camera = reflection->reflectionCamera.get();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->gameObject()->name(), "waterReflectionMainCamera");
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->cullingMask, 1 << 3);
        EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
        ASSERT_NE(camera->targetTexture, nullptr);
        EXPECT_EQ(camera->targetTexture->width(), c.w);
        EXPECT_EQ(camera->targetTexture->height(), c.h);
        EXPECT_EQ(camera->targetTexture->depth(), 24);
        EXPECT_EQ(camera->targetTexture->format(), c.format);
        EXPECT_EQ(material->GetTexture("_ReflectionTex"), camera->targetTexture);
        int created = 0;
        for (const auto& e : log) created += e.message == std::string(IE_Reflection::kCreatedLog) + "waterReflectionMainCamera";
        EXPECT_EQ(created, 1);
        ASSERT_EQ(HandRenders("waterReflectionMainCamera"), 1);
        for (const auto& r : engine::RenderLog::renders())
            if (r.byHand) {
                EXPECT_TRUE(r.invertCulling);
                EXPECT_EQ(r.replacementTag, "Reflection");
            }
        // The next case makes its camera again in a fresh object.
        engine::Object::DestroyImmediate(camera->gameObject());
        reflection->reflectionCamera = nullptr;
        log.clear();
    }
    EXPECT_FALSE(engine::GL::invertCulling());
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);
}

TEST_F(ReflectionTest, TheCameraIsRenderedOncePerCameraPerFrame) {
    Surface("pool", {0, 0, 5});
    Frames(1);
    engine::RenderLog::Clear();
    engine::Camera* c = player->getCamera();
    reflection->RenderHelpCameras(c);  // marked this frame by a first render
    reflection->RenderHelpCameras(c);
    EXPECT_EQ(HandRenders("waterReflectionMainCamera"), 1);
    reflection->helperCameras.clear();
    reflection->RenderHelpCameras(c);
    EXPECT_EQ(HandRenders("waterReflectionMainCamera"), 2);
    Frames(3);
    EXPECT_EQ(HandRenders("waterReflectionMainCamera"), 1);  // this frame's
}

TEST_F(ReflectionTest, MirrorMatricesMatchHandComputedValues) {
    struct Case {
        Vector4 plane;
        Vector3 point, mirrored;
    };
    // y = 0.07 plane: y -> 0.14 - y. x = 2.07 plane: x -> 4.14 - x.
    for (const Case& c : {Case{{0, 1, 0, -0.07f}, {1, 2, 3}, {1, -1.86f, 3}},
                          Case{{1, 0, 0, -2.07f}, {0, 5, 0}, {4.14f, 5, 0}},
                          Case{{0, 0, -1, 1}, {7, 8, 9}, {7, 8, 2 - 9.0f}}}) {
        const Matrix4x4 m = IE_Reflection::CalculateReflectionMatrix(c.plane);
        noxtest::ExpectNear(m.MultiplyPoint(c.point), c.mirrored, 1e-5f);
        noxtest::ExpectNear(m.MultiplyPoint(c.mirrored), c.point, 1e-5f);
    }
    const Matrix4x4 m = IE_Reflection::CalculateReflectionMatrix({0, 1, 0, -0.07f});
    Matrix4x4 expected = Matrix4x4::identity();
    expected(1, 1) = -1;
    expected(1, 3) = 0.14f;
    ExpectMatrixNear(m, expected, 1e-6f);
}

TEST_F(ReflectionTest, TheReflectionCameraTakesTheMirroredViewAndAnObliqueNearPlaneOnTheSurface) {
    Surface("pool", {0, 0, 5});
    Frames(1);
    engine::Camera* c = player->getCamera();
    engine::Camera* r = reflection->reflectionCamera.get();
    ASSERT_NE(r, nullptr);
    // Surface y = 0, offset 0.07: the mirror plane is y = 0.07.
    const Matrix4x4 mirror = IE_Reflection::CalculateReflectionMatrix({0, 1, 0, -0.07f});
    ExpectMatrixNear(r->worldToCameraMatrix(), c->worldToCameraMatrix() * mirror);
    noxtest::ExpectNear(r->transform()->position(), Vector3(0, 0.14f - 2, -10), 1e-4f);
    noxtest::ExpectNear(reflection->oldpos, Vector3(0, 2, -10), 1e-5f);
    noxtest::ExpectNear(r->transform()->eulerAngles(), Vector3(340, 0, 0), 1e-2f);

    // The clip plane (surface + 0.07 up, in the reflection camera's space) is the near plane:
    // every point on it lands at clip depth -1.
    const Vector4 plane = reflection->CameraSpacePlane(*r, {0, 0, 5}, {0, 1, 0}, 1);
    const Matrix4x4 toCamera = r->worldToCameraMatrix();
    for (const Vector3 world : {Vector3(0, 0.07f, 5), Vector3(3, 0.07f, 20), Vector3(-4, 0.07f, 0)}) {
        const Vector3 p = toCamera.MultiplyPoint(world);
        EXPECT_NEAR(plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w, 0, 1e-4f);
        const Vector4 clip = r->projectionMatrix() * Vector4(p, 1);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f);
    }
    // Rows other than the third are the camera's.
    const Matrix4x4 projection = c->projectionMatrix();
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(r->projectionMatrix()(0, col), projection(0, col));
        EXPECT_EQ(r->projectionMatrix()(3, col), projection(3, col));
    }
    // Lengyel's construction by hand for a plain perspective and the plane z = -2 facing the
    // eye (c = (0, 0, 1, 2)): q = P^-1 (0, 0, 1, 1), c' = c x 2 / (c . q), third row c' - fourth.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    const Matrix4x4 oblique = IE_Reflection::CalculateObliqueMatrix(p, {0, 0, 1, 2});
    const float a = p(2, 2), b = p(2, 3);  // z row: (0, 0, a, b), w row (0, 0, -1, 0)
    // P^-1 (0, 0, 1, 1): view z = -1 / b x (1 - a)... as a point: (0, 0, -1, (1 + a) / b) up to scale.
    const Vector4 q(0, 0, -1, (1 + a) / b);
    const float s = 2.0f / (q.z + 2 * q.w);
    EXPECT_NEAR(oblique(2, 2), s + 1, 1e-4f);
    EXPECT_NEAR(oblique(2, 3), 2 * s, 1e-3f);
    EXPECT_NEAR(oblique(2, 0), 0, 1e-6f);
    // The new near plane is z = -2: a point there lands at clip depth -1.
    const Vector4 onPlane = oblique * Vector4(0.5f, 0.2f, -2, 1);
    EXPECT_NEAR(onPlane.z / onPlane.w, -1.0f, 1e-4f);
}

TEST_F(ReflectionTest, DisablingPutsTheMaterialsTexturesBackAndNoRenderTexturesDisablesIt) {
    Surface("pool", {0, 0, 5});
    Frames(1);
    EXPECT_NE(material->GetTexture("_ReflectionTex"), original);
    reflection->SetEnabled(false);
    EXPECT_EQ(material->GetTexture("_ReflectionTex"), original);
    Frames(1);
    EXPECT_EQ(HandRenders("waterReflectionMainCamera"), 0);

    engine->device().supportsRenderTextures = false;
    auto* second = engine::GameObject::Create("lake")->AddComponent<IE_Reflection>();
    Frames(1);
    EXPECT_FALSE(second->enabled());
}

}  // namespace
