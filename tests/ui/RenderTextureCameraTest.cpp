// Model cameras and their pool: borrowing ids and places (never two borrowed cameras on one
// place), giving back, the sweep of free cameras, the texture's life (contents discarded on
// each read, quality, the temporary pool's count) and the two ways a camera is made (the
// packaged template, or built when it is absent).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"
#include "ui/RenderTextureCamera.h"
#include "ui/UIRenderTextureCameraPool.h"

namespace noxtest {
namespace {

using engine::Ref;
using engine::RenderTexture;
using engine::Vector3;
using VelaUI::RenderTextureCamera;
using Pool = VelaUI::UIRenderTextureCameraPool;

// The pool is static, so the fixture resets it on both sides of each test. That is why ids can be
// checked from 1 and places from 1050, whatever ran before.
class RenderTextureCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterBuiltinComponents();  // the template's camera is built by type name
        Pool::ResetForTests();
    }
    void TearDown() override {
        // The reset comes before the base teardown, so the pool lets go of its cameras while the
        // engine fixture is still up.
        Pool::ResetForTests();
        EngineTest::TearDown();
    }
    // A place has the same value on all three axes, so one number is enough to name it.
    static Vector3 At(float d) { return {d, d, d}; }
    static Vector3 PosOf(const Ref<RenderTextureCamera>& c) { return c->transform()->position(); }
    // The template's field of view (30) and depth (-5) differ from those of a built camera (60 and
    // -10), so a test can tell which way a camera was made.
    void WriteTemplate() {
        const auto dir = root / "package" / "Resources" / "prefab";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "uiModelCamera.prefab") << R"({"name": "uiModelCamera",
            "components": [{"type": "Camera", "fieldOfView": 30, "depth": -5, "orthographic": false}],
            "children": [{"name": "Root"}, {"name": "Light"}]})";
    }
};

// The n-th place is 1000 + 50 * n, which gives 1050, 1100 and 1150 for the three borrowings here.
// Ids count borrowings, not cameras.
TEST_F(RenderTextureCameraTest, BorrowingGivesIdsAndPlacesAndAReleasedCameraComesBackWithTheNext) {
    Ref<RenderTextureCamera> first = Pool::getModelCamera();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GUID, 1);
    ExpectNear(PosOf(first), At(1050));
    EXPECT_TRUE(first->camera()->enabled());
    Ref<RenderTextureCamera> second = Pool::getModelCamera();
    EXPECT_EQ(second->GUID, 2);
    ExpectNear(PosOf(second), At(1100));

    // Releasing does not destroy the camera. It loses its id (-1), is switched off and moves to
    // the origin, so it no longer occupies a place.
    Pool::release(first.get());
    EXPECT_EQ(first->GUID, -1);
    EXPECT_FALSE(first->camera()->enabled());
    ExpectNear(PosOf(first), At(0));
    // The free object is handed out again, but with a new id and the next place: the first camera
    // held id 1 at 1050 and returns as id 3 at 1150.
    Ref<RenderTextureCamera> again = Pool::getModelCamera();
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->GUID, 3);
    ExpectNear(PosOf(again), At(1150));
    EXPECT_TRUE(again->camera()->enabled());
    EXPECT_EQ(Pool::pools().size(), 2u);
    Pool::release(nullptr);  // ignored
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(RenderTextureCameraTest, AfterAHundredPlacesTheNextStartsOverButPassesOverPlacesInUse) {
    std::vector<Ref<RenderTextureCamera>> held;
    // A hundred borrowings fill the whole range, the last one at 1000 + 50 * 100 = 6000.
    for (int i = 0; i < 100; ++i) held.push_back(Pool::getModelCamera());
    ExpectNear(PosOf(held.back()), At(6000));

    // The first place is free again: the first camera comes back there.
    Pool::release(held[0].get());
    Ref<RenderTextureCamera> reused = Pool::getModelCamera();
    EXPECT_EQ(reused.get(), held[0].get());
    ExpectNear(PosOf(reused), At(1050));

    // 1050 held, 1100 given back: the next borrowing passes over 1050.
    Pool::release(held[1].get());
    Ref<RenderTextureCamera> next = Pool::getModelCamera();
    EXPECT_EQ(next.get(), held[1].get());
    ExpectNear(PosOf(next), At(1100));
    EXPECT_EQ(CountLog(engine::LogType::Warning), 0);

    // Every place in use: a new camera takes the next place anyway, with one warning.
    Ref<RenderTextureCamera> extra = Pool::getModelCamera();
    // No camera was free, so the pool grew from 100 to 101. The place after 1100 is 1150, which
    // held[2] still occupies, so the two now share it.
    EXPECT_EQ(Pool::pools().size(), 101u);
    ExpectNear(PosOf(extra), At(1150));
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, Pool::kAllPlacesInUseWarning));
}

TEST_F(RenderTextureCameraTest, TheSweepDestroysFreeCamerasButNeverEmptiesThePool) {
    Ref<RenderTextureCamera> only = Pool::getModelCamera();
    Pool::checkUnUse();  // one camera, borrowed
    Pool::release(only.get());
    Pool::checkUnUse();  // one camera, free
    // Destruction is completed by the frame, so a camera wrongly destroyed by the sweep would only
    // show in the Ref after this.
    Frames(1);
    EXPECT_TRUE(only);
    EXPECT_EQ(Pool::pools().size(), 1u);

    // The first borrowing takes the one free camera. The other two find none free and add new
    // ones, which makes three in the pool.
    Ref<RenderTextureCamera> a = Pool::getModelCamera(), b = Pool::getModelCamera(), c = Pool::getModelCamera();
    ASSERT_EQ(a.get(), only.get());
    for (auto* cam : {a.get(), b.get(), c.get()}) Pool::release(cam);
    Pool::checkUnUse();
    // The list shrinks within the sweep itself, before any frame runs. With all three free, the
    // last in the list is the one that is kept.
    ASSERT_EQ(Pool::pools().size(), 1u);
    EXPECT_EQ(Pool::pools()[0].get(), c.get());
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);

    // A borrowed camera survives; the free ones go.
    Ref<RenderTextureCamera> held = Pool::getModelCamera();
    // The survivor of the last sweep went to the borrowing above, so this one has to be a new
    // camera. One borrowed camera is enough to keep the pool from being empty, and the free one
    // can go.
    Ref<RenderTextureCamera> freed = Pool::getModelCamera();
    Pool::release(freed.get());
    Pool::checkUnUse();
    Frames(1);
    EXPECT_TRUE(held);
    EXPECT_FALSE(freed);
    EXPECT_EQ(Pool::pools().size(), 1u);
}

TEST_F(RenderTextureCameraTest, ACameraDestroyedFromOutsideLeavesThePoolAndAForeignOneIsDestroyedOnRelease) {
    Ref<RenderTextureCamera> a = Pool::getModelCamera();
    Ref<RenderTextureCamera> b = Pool::getModelCamera();
    (void)b->RTexture();
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(Pool::pools().size(), 1u);

    // Destroyed from outside while free: the next borrower does not get it, even in the same frame.
    Pool::release(b.get());
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    engine::Object::Destroy(b->gameObject());
    // No frame has run since the destruction, so the old object is still in memory. The pool has
    // to recognise it as destroyed rather than wait for it to vanish.
    Ref<RenderTextureCamera> fresh = Pool::getModelCamera();
    EXPECT_NE(fresh.get(), b.get());

    // This camera is put together by hand and never enters the pool's list. Releasing it logs an
    // error and destroys its whole game object, and its temporary texture is given back as well,
    // which the count of 0 shows after the frame.
    engine::GameObject* stranger = engine::GameObject::Create("stranger");
    stranger->AddComponent<engine::Camera>();
    auto* foreign = stranger->AddComponent<RenderTextureCamera>();
    foreign->init();
    (void)foreign->RTexture();
    Pool::release(foreign);
    EXPECT_TRUE(HasLog(engine::LogType::Error, Pool::kNotOwnedError));
    EXPECT_TRUE(stranger->IsDestroyed());
    Frames(1);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    EXPECT_EQ(Pool::pools().size(), 1u);
}

TEST_F(RenderTextureCameraTest, EachReadOfTheTextureDiscardsItsContentsAndQualitySetsItsSide) {
    Ref<RenderTextureCamera> cam = Pool::getModelCamera();
    // texture() only looks, while RTexture() creates the texture on first use. The choice made
    // here therefore shows up in the 1024 side of the first read.
    cam->setQuality(true);  // no texture yet: only the choice is kept
    EXPECT_EQ(cam->texture(), nullptr);
    auto first = cam->RTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 1024);
    EXPECT_EQ(first->height(), 1024);
    EXPECT_EQ(first->depth(), 16);
    EXPECT_EQ(first->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(cam->camera()->targetTexture, first);
    // The second read returns the same object with its generation one higher. Whoever needs the
    // drawn picture must keep the pointer instead of reading again, because another read discards
    // it.
    const int64_t generation = first->contentsGeneration();
    auto second = cam->RTexture();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->contentsGeneration(), generation + 1);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);

    // The existing texture is resized in place: the pointer taken earlier reports 512 without
    // another read.
    cam->setQuality(false);
    EXPECT_EQ(first->width(), 512);
    EXPECT_EQ(first->height(), 512);
    // The texture has to leave both the component and its camera, or the camera would go on
    // drawing into a texture that has been given back.
    Pool::release(cam.get());
    EXPECT_EQ(cam->texture(), nullptr);
    EXPECT_EQ(cam->camera()->targetTexture, nullptr);
    EXPECT_FALSE(cam->IsHighQuality());
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    EXPECT_EQ(Pool::getModelCamera()->RTexture()->width(), 512);
}

TEST_F(RenderTextureCameraTest, OrthographicSizesAboveZeroOnlyAndResetGoesBackToPerspective) {
    Ref<RenderTextureCamera> cam = Pool::getModelCamera();
    // A size of -1 stands for perspective. Zero and negative sizes are refused and leave both the
    // flag and the stored size as they were.
    for (float size : {0.0f, -2.0f}) {
        cam->setOrthographic(size);
        EXPECT_FALSE(cam->camera()->orthographic) << size;
        EXPECT_EQ(cam->OrthographicSize(), -1.0f);
    }
    cam->setOrthographic(3.5f);
    EXPECT_TRUE(cam->camera()->orthographic);
    EXPECT_EQ(cam->camera()->orthographicSize, 3.5f);
    cam->reset();
    EXPECT_FALSE(cam->camera()->orthographic);
    EXPECT_EQ(cam->OrthographicSize(), -1.0f);
}

TEST_F(RenderTextureCameraTest, CamerasComeFromThePackagedTemplateOrAreBuiltWhenItIsAbsent) {
    struct Case {
        bool withTemplate;
        float fieldOfView;
        float depth;
    } cases[] = {{false, 60.0f, -10.0f}, {true, 30.0f, -5.0f}};
    // The case without a template must run first, because the file written for the second case
    // stays in place. The reset makes each case create a new camera instead of reusing the last
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withTemplate ? "template" : "built");
        Pool::ResetForTests();
        if (c.withTemplate) WriteTemplate();
        Ref<RenderTextureCamera> cam = Pool::getModelCamera();
        ASSERT_TRUE(cam);
        engine::GameObject* go = cam->gameObject();
        EXPECT_EQ(go->name(), Pool::kCameraName);
        EXPECT_EQ(go->transform()->parent(), nullptr);
        engine::Camera* camera = cam->camera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->fieldOfView, c.fieldOfView);
        EXPECT_EQ(camera->depth, c.depth);
        // The template text names neither the far plane nor occlusion culling, yet both ways must
        // end with the same values.
        EXPECT_EQ(camera->farClipPlane, 100.0f);
        EXPECT_FALSE(camera->useOcclusionCulling);
        EXPECT_EQ(camera->targetTexture, nullptr);
        ASSERT_NE(cam->Root(), nullptr);
        EXPECT_EQ(cam->Root()->parent(), go->transform());
        // These settings are checked on the built camera alone. Its root sits 10 along the
        // camera's z axis, well within the far plane of 100.
        if (!c.withTemplate) {
            EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
            EXPECT_EQ(camera->backgroundColor.a, 0.0f);
            EXPECT_FALSE(camera->allowHDR);
            EXPECT_FALSE(camera->allowMSAA);
            ExpectNear(cam->Root()->localPosition(), {0, 0, 10});
        }
        // The camera stays across scene loads.
        EXPECT_TRUE(go->dontDestroyOnLoad());
    }
}

}  // namespace
}  // namespace noxtest
