// Ground warnings: the trap warnings' registry, shader values, fill on the simulated clock,
// smoothing step and placement; the mesh-drawn warning's shapes, angles and life.
#include <gtest/gtest.h>

#include <cmath>

#include "entities/EntityFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/skill/WarnTrapMgr.h"
#include "presentation/skill/Warning.h"
#include "support/GroundScene.h"

namespace noxtest {
namespace {

// Creates ground warnings, advances simulated frames of 1/30 s and reads back the projector's
// material, the transform and the registry, so no picture is compared. Trap warnings are made
// through the static registry by id, whereas the mesh-drawn kind is added as a component to a
// spawned role and its fields are set before its first frame. Both kinds set themselves up in that
// first frame, so a test runs at least one before it looks at materials, placement or child
// objects. Objects that may die during a test are watched through engine::Ref, which reads null
// once they are gone, and the registry is emptied after each test.
class GroundWarningTest : public EntityTest {
protected:
    // The registry is static and outlives the fixture object, so it is emptied here, before the
    // base fixture tears down.
    void TearDown() override {
        WarnTrapMgr::clear();
        EntityTest::TearDown();
    }
    // Gives null when the registry refuses the warning, for instance because the id is taken. The
    // fixed arguments are a yaw of 30 degrees and the sizes 6 and 2, which differ so that a swap
    // shows up.
    template <class T = TrapWarning>
    T* Make(int32_t id, bool isRect = true, float time = 3, float runTime = 0, int64_t roleId = 0, bool inEye = false,
            engine::Vector3 pos = {1, 0, 2}) {
        return WarnTrapMgr::create<T>(id, pos, 30, isRect, 6, 2, time, runTime, true, roleId, inEye);
    }
    // The fill travels in z of the same vector whose x and y hold the size; 0 is empty and 1 is
    // full.
    static float Fill(TrapWarning* w) { return w->projector()->material->GetVector(TrapWarning::kVector).z; }
};

TEST_F(GroundWarningTest, TheShaderVectorCarriesTheSizeInTheOrderOfTheShape) {
    TrapWarning* rect = Make(1, true);
    TrapWarning* circle = Make(2, false);
    // The vector is filled in the warning's first frame, not by create.
    Frames(1);
    const engine::Vector4 r = rect->projector()->material->GetVector(TrapWarning::kVector);
    const engine::Vector4 c = circle->projector()->material->GetVector(TrapWarning::kVector);
    // The sizes were passed as 6, 2: a rectangle gets them swapped, as (2, 6), while a circle
    // keeps their order.
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 6);
    EXPECT_EQ(c.x, 6);
    EXPECT_EQ(c.y, 2);
    EXPECT_EQ(rect->projector()->material->GetFloat("_OR"), 0);
    EXPECT_EQ(circle->projector()->material->GetFloat("_OR"), 1);
    EXPECT_EQ(rect->projector()->material->shaderName(), TrapWarning::kShader);
    engine::Projector* p = rect->projector();
    EXPECT_TRUE(p->orthographic);
    EXPECT_EQ(p->orthographicSize, 1);
    EXPECT_EQ(p->farClipPlane, 50);
    EXPECT_EQ(p->fieldOfView, 30);
    // -1025 is ~(1 << 10): every bit but bit 10 is set, so the projector draws on layer 10 alone.
    EXPECT_EQ(p->ignoreLayers, -1025);
    EXPECT_EQ(rect->gameObject()->name(), "1");
}

TEST_F(GroundWarningTest, WithoutUpdatesTheFillFollowsItsOwnClockLinearly) {
    TrapWarning* w = Make(3);
    Frames(45);  // 1.5 s (it starts and updates in its first frame), plus the clock's 0.01 s start
    EXPECT_NEAR(Fill(w), (1.5f + 0.01f) / 3, 1e-3);
    Frames(45);
    // After 90 frames the clock reads 3.01 s of 3, which would be 1.003 without a limit at 1.
    EXPECT_NEAR(Fill(w), 1, 1e-3);
    Frames(30);
    EXPECT_EQ(Fill(w), 1);
    EXPECT_EQ(WarnTrapMgr::Get(3), w);  // it stays until the scripts remove it
}

TEST_F(GroundWarningTest, TheSimpleKindEmptiesAndRemovesItself) {
    SimpleTrapWarning* w = Make<SimpleTrapWarning>(4);
    // w dangles once the warning removes itself; only the Ref may be asked after that.
    engine::Ref<SimpleTrapWarning> ref(w);
    Frames(1);
    // One frame in, the clock reads about 0.043 s, so the fill is 1 - 0.043 / 3 = 0.986: this kind
    // starts full and runs down.
    EXPECT_GT(Fill(w), 0.98f);
    Frames(44);
    EXPECT_NEAR(Fill(w), 1 - 1.51f / 3, 1e-3);
    Frames(44);  // 89 frames: 2.98 s
    EXPECT_LT(Fill(w), 0.01f);
    // The clock passes 3 s in frame 90 (3.01 s); the second frame gives the destroyed object time
    // to go.
    Frames(2);
    EXPECT_EQ(WarnTrapMgr::Get(4), nullptr);
    EXPECT_FALSE(ref.get());
}

TEST_F(GroundWarningTest, AWarningOfNoTimeShowsFullProgressAtOnce) {
    // The fill is a share of the total time, so a time of 0 needs its own answer: full, not a
    // division by zero.
    TrapWarning* w = Make(5, true, 0);
    SimpleTrapWarning* s = Make<SimpleTrapWarning>(6, true, 0);
    engine::Ref<SimpleTrapWarning> ref(s);
    Frames(2);
    EXPECT_EQ(Fill(w), 1);
    // The simple kind leaves the registry first; its object is only expected to be gone a frame
    // later.
    EXPECT_EQ(WarnTrapMgr::Get(6), nullptr);
    Frames(1);
    EXPECT_FALSE(ref.get());
}

TEST_F(GroundWarningTest, TheSmoothingStepMatchesTheSpringAndClampsAtItsTarget) {
    // Hand-computed: c = 1, target 2, smoothing time 0.5, dt 0.1: omega 4, x 0.4,
    // e = 1 / (1 + 0.4 + 0.0768 + 0.01504), temp = (0 + 4 * -1) * 0.1 = -0.4,
    // vel = (0 - 4 * -0.4) * e, result = 2 + (-1 - 0.4) * e.
    const float e = 1.0f / (1.0f + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
    // Smooth takes the velocity by reference and writes it back, so a caller has to keep it
    // between frames. With e = 0.6703 the expected values are 1.0616 for the result and 1.0725 for
    // the velocity.
    float vel = 0;
    EXPECT_NEAR(TrapWarning::Smooth(1, 2, vel, 0.1f), 2 + (-1.4f) * e, 1e-5);
    EXPECT_NEAR(vel, 1.6f * e, 1e-5);
    // A step that would pass the target ends on it with no velocity.
    vel = 50;
    // Unclamped, this step would give temp = (50 - 0.4) * 0.1 = 4.96 and a result of 2 + 4.86 *
    // 0.6703 = 5.26, far past the target of 2.
    EXPECT_EQ(TrapWarning::Smooth(1.9f, 2, vel, 0.1f), 2);
    EXPECT_EQ(vel, 0);
    // No reported time: the spring is infinitely soft and the clock is followed.
    vel = 0;
    EXPECT_EQ(TrapWarning::Smooth(1.25f, 0, vel, 0.1f), 1.25f);
    // A frame of no time does not step (no division by the frame time).
    vel = 0;
    EXPECT_EQ(TrapWarning::Smooth(1.25f, 2, vel, 0), 1.25f);
    EXPECT_EQ(vel, 0);
}

TEST_F(GroundWarningTest, UpdateMovesTheTargetNotTheClock) {
    // The run time of 1 is a warning that is already one second old when it is created; it seeds
    // both passTime and runTime.
    TrapWarning* w = Make(7, true, 3, 1);
    EXPECT_EQ(w->passTime, 1);
    EXPECT_EQ(w->runTime(), 1);
    Frames(10);
    const float clock = w->Clock();
    WarnTrapMgr::update(7, 2.5f);
    EXPECT_EQ(w->passTime, 2.5f);
    // Exact equality holds because no frame runs between the two readings: update itself leaves
    // the clock alone.
    EXPECT_EQ(w->Clock(), clock);
    Frames(30);
    // 2/3 stands for 2 s of 3. The fill is drawn toward the reported 2.5 s, which is 0.833.
    EXPECT_GT(Fill(w), 2.0f / 3);
    WarnTrapMgr::update(99, 1);  // unknown: nothing
    WarnTrapMgr::update(7, NAN);
    // A refused value leaves the last good target in place, so NaN never reaches the smoothing.
    EXPECT_EQ(w->passTime, 2.5f);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "update of warning 7 refused"));
}

TEST_F(GroundWarningTest, AFixedWarningLiesTenAboveTheGroundOrItsPosition) {
    // The ground rises by 0.5 per unit of x, so it is 2 high under x = 4. The second warning, at
    // 45, is beyond it and falls back to its own height: 3 + 10 = 13.
    MakeGround(50, 0.5f, 40);
    TrapWarning* onGround = Make(8, true, 3, 0, 0, false, {4, 0, 2});
    TrapWarning* offGround = Make(9, true, 3, 0, 0, false, {45, 3, 45});
    Frames(1);
    EXPECT_NEAR(onGround->transform()->position().y, 2 + 10, 0.05);
    EXPECT_NEAR(onGround->transform()->position().x, 4, 1e-4);
    EXPECT_NEAR(offGround->transform()->position().y, 13, 1e-4);
    EXPECT_NEAR(onGround->transform()->forward().y, -1, 1e-4);  // looking straight down
    // The yaw given to create survives the turn to face straight down.
    EXPECT_NEAR(onGround->transform()->rotation().eulerAngles().y, 30, 1e-2);
    EXPECT_TRUE(onGround->isInit);
}

TEST_F(GroundWarningTest, ARoleWarningFollowsItsRoleWithoutTurning) {
    EntityRole* role = Spawn(8101);
    ASSERT_NE(role, nullptr);
    role->SetPosition({3, 0, 3});
    role->LookAt(90);
    TrapWarning* w = Make(10, false, 3, 0, 8101);
    // The role id belongs to nobody, and the position {7, 0, 7} is there to show that it is not
    // used as a fallback.
    TrapWarning* lost = Make(11, false, 3, 0, 999999, false, {7, 0, 7});
    Frames(1);
    EXPECT_EQ(w->transform()->parent(), role->Transform());
    EXPECT_NEAR(w->transform()->position().y, 10, 1e-4);
    EXPECT_NEAR(w->transform()->forward().y, -1, 1e-4);
    role->SetPosition({-5, 0, 1});
    // No frame runs after the role moves: the warning follows through its parent transform, not
    // through an update of its own.
    EXPECT_NEAR(w->transform()->position().x, -5, 1e-4);
    EXPECT_FALSE(lost->isInit);  // no role: left where its object was made
    EXPECT_EQ(lost->transform()->position().x, 0);
}

TEST_F(GroundWarningTest, InEyeWarningsAreWhiteAndGreyOthersRed) {
    TrapWarning* eye = Make(12, true, 3, 0, 0, true);
    TrapWarning* other = Make(13);
    Frames(1);
    const auto& me = *eye->projector()->material;
    const auto& mo = *other->projector()->material;
    EXPECT_EQ(me.GetColor("_readyColor").g, 1);
    EXPECT_FLOAT_EQ(me.GetColor("_goColor").r, 0.3f);
    EXPECT_FLOAT_EQ(mo.GetColor("_readyColor").r, 0.96f);
    EXPECT_FLOAT_EQ(mo.GetColor("_readyColor").g, 0.26f);
    EXPECT_FLOAT_EQ(mo.GetColor("_goColor").b, 0.26f);
}

TEST_F(GroundWarningTest, TheRegistryIgnoresDuplicatesForgetsTheDeadAndClears) {
    TrapWarning* first = Make(14);
    // The second request asks for a circle with another time. It gets null, and the registered
    // warning keeps its own shape.
    EXPECT_EQ(Make(14, false, 9), nullptr);
    EXPECT_EQ(WarnTrapMgr::Get(14), first);
    EXPECT_TRUE(first->isRect);
    // Destroyed elsewhere (its role, a scene load): the id is free again.
    engine::Object::Destroy(first->gameObject());
    // The destroyed object goes with the frame; only then is the id tried again.
    Frames(1);
    TrapWarning* second = Make(14);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Refused arguments.
    EXPECT_EQ(WarnTrapMgr::create<TrapWarning>(15, {}, 0, true, NAN, 2, 3, 0, true, 0, false), nullptr);
    EXPECT_EQ(WarnTrapMgr::create<TrapWarning>(15, {}, 0, true, 6, 2, INFINITY, 0, true, 0, false), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "warning 15 refused: its time is not a finite number"));
    // clear takes every warning, self-removing ones included.
    engine::Ref<TrapWarning> a(second);
    engine::Ref<SimpleTrapWarning> b(Make<SimpleTrapWarning>(16));
    WarnTrapMgr::remove(404);
    WarnTrapMgr::clear();
    // The registry is empty at once, while the objects themselves need the next frame to
    // disappear.
    EXPECT_EQ(WarnTrapMgr::Count(), 0u);
    Frames(1);
    EXPECT_FALSE(a.get());
    EXPECT_FALSE(b.get());
}

// ---- the mesh-drawn warning ----

TEST_F(GroundWarningTest, ASectorOfHundredDegreesIsAFanOfTwentyTwoVertices) {
    auto mesh = Warning::SectorMesh(100, 2);
    // A slice spans 5 degrees: 100 / 5 = 20 triangles make 60 indices, and 21 arc points plus the
    // apex make 22 vertices.
    ASSERT_EQ(mesh->vertexCount(), 22u);
    EXPECT_EQ(mesh->triangles().size(), 60u);
    EXPECT_EQ(mesh->triangles()[0], 0);
    EXPECT_EQ(mesh->triangles()[59], 21);
    const auto& v = mesh->vertices();
    // The sector is centred on +z, so its edges lie 50 degrees to either side: vertex 1 is on the
    // left at x = -1.53, vertex 21 on the right.
    const float rad = 50 * 3.14159265f / 180;
    EXPECT_NEAR(v[1].x, -2 * std::sin(rad), 1e-4);
    EXPECT_NEAR(v[1].z, 2 * std::cos(rad), 1e-4);
    EXPECT_NEAR(v[21].x, 2 * std::sin(rad), 1e-4);
    // uv: apex (0, 1), first (1, 1), last (0, 0); f = 9 down the right edge, then the bottom.
    const auto& uv = mesh->uv();
    EXPECT_EQ(uv[0].y, 1);
    EXPECT_EQ(uv[1].x, 1);
    EXPECT_EQ(uv[21].x, 0);
    // Steps of 1/9 put vertex 3 one step down the right edge. Vertex 11 is then the bottom corner,
    // and vertex 12 is one step along the bottom.
    EXPECT_NEAR(uv[3].y, 1 - 1.0f / 9, 1e-6);
    EXPECT_NEAR(uv[12].x, 1 - 1.0f / 9, 1e-6);
    EXPECT_EQ(uv[12].y, 0);
}

TEST_F(GroundWarningTest, SectorAnglesAreCheckedAndRounded) {
    struct Case {
        float in;
        bool ok;
        float out;
    };
    // Angles go to a multiple of 10 and stop at a full circle: 7 becomes 10 and 400 becomes 360.
    // NaN, zero and negative angles are refused, and then the output is not to be relied on.
    for (const Case c : {Case{10, true, 10}, Case{7, true, 10}, Case{100, true, 100}, Case{400, true, 360},
                         Case{NAN, false, 0}, Case{0, false, 0}, Case{-5, false, 0}}) {
        SCOPED_TRACE(c.in);
        float out = 0;
        EXPECT_EQ(Warning::SectorAngle(c.in, out), c.ok);
        if (c.ok) EXPECT_EQ(out, c.out);
    }
    auto mesh = Warning::SectorMesh(10, 2);
    ASSERT_EQ(mesh->vertexCount(), 4u);
    // With only three arc points there is hardly an edge to divide into steps; a step count of
    // zero would put NaN or infinity into the uv.
    for (const auto& uv : mesh->uv()) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

TEST_F(GroundWarningTest, AWarningGrowsUnderItsRoleAndGoesAfterItsTime) {
    EntityRole* role = Spawn(8201);
    ASSERT_NE(role, nullptr);
    auto* w = role->gameObject()->AddComponent<Warning>();
    w->isRect = true;
    w->length = 6;
    w->width = 2;
    w->time = 1;
    engine::Ref<Warning> ref(w);
    Frames(1);
    // Held weakly because the warning destroys both objects when its time is up.
    engine::Ref<engine::GameObject> outer(w->Sector()), inner(w->Sector1());
    ASSERT_TRUE(outer.get() && inner.get());
    EXPECT_EQ(outer->transform()->parent(), role->transform());
    EXPECT_EQ(outer->transform()->localPosition().sqrMagnitude(), 0);
    EXPECT_EQ(outer->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 4u);
    EXPECT_EQ(outer->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles(),
              (std::vector<int32_t>{0, 2, 1, 3, 2, 0}));
    const auto& m = outer->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(m->shaderName(), "UI/Default");
    EXPECT_FLOAT_EQ(m->GetColor("_Color").a, 0.5f);
    Frames(15);
    // The inner shape grows from a tenth of the length to all of it, so half time gives 0.55. The
    // tolerance covers the frame already run: 16 frames are 0.533 s, or 0.58.
    EXPECT_NEAR(inner->transform()->localScale().z, 0.1f + 0.9f * 0.5f, 0.05);
    EXPECT_EQ(inner->transform()->localScale().x, 1);
    // 36 frames are 1.2 s, past the warning's time of 1 s, so both shapes and the component are
    // gone.
    Frames(20);
    EXPECT_FALSE(outer.get());
    EXPECT_FALSE(inner.get());
    EXPECT_FALSE(ref.get());
}

TEST_F(GroundWarningTest, ASectorWarningWithABadAngleDrawsNothing) {
    EntityRole* role = Spawn(8202);
    ASSERT_NE(role, nullptr);
    auto* w = role->gameObject()->AddComponent<Warning>();
    w->angle = NAN;
    engine::Ref<Warning> ref(w);
    Frames(2);
    EXPECT_FALSE(ref.get());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "sector angle"));
    // A refused warning does not spoil its role: a new one on the same object works, and its 7
    // degrees are drawn as 10, with 4 vertices.
    auto* grown = role->gameObject()->AddComponent<Warning>();
    grown->angle = 7;
    Frames(1);
    ASSERT_NE(grown->Sector(), nullptr);
    EXPECT_EQ(grown->Sector()->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 4u);
}

}  // namespace
}  // namespace noxtest
