// The effect kinds the factory makes for their etype: the line effect's growth and strip on
// the simulated clock, the pick-up's curve and its flight's end, the path effect's eases and
// its do-nothing duration, the revolution's turn and the full-screen sizing.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectFixture.h"
#include "entities/EntityRole.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "presentation/effects/EffectType.h"
#include "presentation/effects/FullScreenEffect.h"
#include "presentation/effects/LineEffect.h"
#include "presentation/effects/PathEffect.h"
#include "presentation/effects/PickUpEffect.h"
#include "presentation/effects/RevolutionEffect.h"

namespace noxtest {
namespace {

// Spawns one effect of each kind through the manager and checks it on the simulated clock of 30
// frames a second. Kind builds the record whose etype selects the class, Spawn2 hands it to
// EffectMgr, and the test then steps frames and reads the returned effect. The uniqueID is the key
// under which Mgr() later finds or removes the effect. Effects can end themselves while frames
// run, so a test that goes past an end holds a Ref or asks the manager again.
class EffectKindsTest : public EffectTest {
protected:
    // The etype is written after Data has filled the record and must be set before the spawn,
    // because the factory picks the class from it.
    std::shared_ptr<EffectData> Kind(int32_t uniqueID, int32_t etype, const std::string& bundle = "") {
        auto d = Data(uniqueID, 0, bundle);
        d->etype = etype;
        return d;
    }
    // Passes no callbacks. The result is a raw pointer that does not keep the effect alive, so it
    // must not be read once the effect's end has been processed.
    SimpleEffect* Spawn2(std::shared_ptr<EffectData> d, IEffectActor* caster, IEffectActor* target,
                         engine::Vector3 at = {}) {
        return EffectMgr::createSkillEffect(std::move(d), caster, target, false, at, nullptr, nullptr);
    }
    // Steps before it asks, so the smallest result is 1. A condition that never holds gives -1,
    // which a caller comparing times sees as about -0.03 s, outside its tolerance.
    int FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(EffectKindsTest, TheFactoryMakesEachKindForItsEtype) {
    EXPECT_NE(dynamic_cast<PathEffect*>(Spawn2(Kind(1, EffectType::Path), nullptr, nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<PickUpEffect*>(Spawn2(Kind(2, EffectType::pickUp), nullptr, nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<LineEffect*>(Spawn2(Kind(3, EffectType::Line), nullptr, nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<RevolutionEffect*>(Spawn2(Kind(4, EffectType::Revolution), nullptr, nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<FullScreenEffect*>(Spawn2(Kind(5, EffectType::FullScreen), nullptr, nullptr)), nullptr);
    SimpleEffect* plain = Spawn2(Kind(6, 99), nullptr, nullptr);
    // The exact type is compared because a dynamic_cast to the base would also succeed for every
    // derived kind.
    EXPECT_EQ(typeid(*plain), typeid(SimpleEffect));
}

TEST_F(EffectKindsTest, TheLineReachesItsTargetInOneOverMoveSpeedSeconds) {
    struct Case {
        float moveSpeed;
        float seconds;
    };
    // Speed 2 links after about 15 frames. Speed 0 must act like speed 1 and link after about 30,
    // instead of never arriving.
    for (const Case c : {Case{2, 0.5f}, Case{0, 1.0f}}) {
        SCOPED_TRACE(c.moveSpeed);
        TestActor* a = MakeActor("a", {0, 0, 0}, 0);
        TestActor* b = MakeActor("b", {10, 0, 0}, 0);
        auto d = Kind(10, EffectType::Line);
        d->moveSpeed = c.moveSpeed;
        auto* line = dynamic_cast<LineEffect*>(Spawn2(d, a, b));
        ASSERT_NE(line, nullptr);
        // The limit of 90 frames is three times the slowest case.
        const int frames = FramesUntil([&] { return line->Linked(); }, 90);
        // d * dt * m per frame: the strip covers the distance in 1 / m seconds (30 per second).
        EXPECT_NEAR(frames / 30.0, c.seconds, 2.0 / 30.0);
        EXPECT_FLOAT_EQ(line->Dist(), 10);
        // The strip mesh is one unit long in z, so its z scale is the distance itself.
        EXPECT_FLOAT_EQ(line->EffectObject()->transform()->localScale().z, 10);
        // Linked: a target that steps away is followed at once.
        b->transform()->SetPosition({0, 0, 13});
        Frames(1);
        EXPECT_FLOAT_EQ(line->Dist(), 13);
        // The target moved from the x axis to the z axis, so the strip must turn as well as
        // stretch.
        EXPECT_NEAR(line->EffectObject()->transform()->forward().z, 1, 1e-4);
        // The line goes before the actors it follows, and id 10 is free again for the second case.
        Mgr()->Remove(10);
        engine::Object::Destroy(a->gameObject());
        engine::Object::Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(EffectKindsTest, TheLineJoinsRolesAtHalfTheirControllerHeight) {
    EntityRole* a = Spawn(7001);
    EntityRole* b = Spawn(7002);
    ASSERT_TRUE(a && b && a->CC() && b->CC());
    a->SetPosition({0, 0, 0});
    b->SetPosition({4, 0, 0});
    b->CC()->SetHeight(3);
    auto* line = dynamic_cast<LineEffect*>(Spawn2(Kind(11, EffectType::Line), a, b));
    Frames(1);
    EXPECT_FLOAT_EQ(line->CasterPosiiton().y, a->CC()->height() / 2);
    // Half of the height 3 set above. The caster keeps its own height, so its checks read that
    // height back instead of using a fixed number.
    EXPECT_FLOAT_EQ(line->TargetPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(line->transform()->position().y, a->CC()->height() / 2);
    // A role without its controller stops the strip where it is.
    const float before = line->Dist();
    // Destroyed immediately, so the controller is already gone when the next frame updates the
    // line.
    engine::Object::DestroyImmediate(b->CC());
    Frames(3);
    EXPECT_FLOAT_EQ(line->Dist(), before);
}

TEST_F(EffectKindsTest, TheStripIsTwoCrossedUnitQuads) {
    auto mesh = LineEffect::BuildStrip(4);
    const float w = 0.25f;
    // The first four vertices lie flat in the xz plane, the other four upright in the yz plane.
    // Both quads start at z 0, so scaling z stretches the strip away from its origin and leaves
    // the near end in place.
    const std::vector<engine::Vector3> v = {{-w, 0, 1}, {-w, 0, 0}, {w, 0, 0}, {w, 0, 1},
                                            {0, -w, 1}, {0, -w, 0}, {0, w, 0}, {0, w, 1}};
    ASSERT_EQ(mesh->vertices().size(), v.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_LT((mesh->vertices()[i] - v[i]).sqrMagnitude(), 1e-12f) << i;
    EXPECT_EQ(mesh->triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The first coordinate runs along the length, from 1 at z 0 to 0 at z 1; the second runs
    // across the width. Both quads use the same mapping.
    const std::vector<engine::Vector2> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < uv.size(); ++i) {
        EXPECT_EQ(mesh->uv()[i].x, uv[i].x) << i;
        EXPECT_EQ(mesh->uv()[i].y, uv[i].y) << i;
    }
    for (const auto& n : mesh->normals()) EXPECT_EQ(n.z, 1);
    EXPECT_FLOAT_EQ(mesh->bounds().size().z, 1);
    // The spawned line carries the strip on its effect object.
    auto* line = Spawn2(Kind(12, EffectType::Line), nullptr, nullptr);
    auto* filter = line->EffectObject()->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 8u);
}

TEST_F(EffectKindsTest, APickUpCurvesOverItsTargetAndEndsAfterOneSecond) {
    TestActor* picker = MakeActor("picker", {0, 0, 0}, 0);
    auto* e = dynamic_cast<PickUpEffect*>(Spawn2(Kind(20, EffectType::pickUp), nullptr, picker, {5, 0, 1}));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Caster(), nullptr);
    EXPECT_TRUE(e->Flying());
    EXPECT_FLOAT_EQ(e->RandomAngle(), 90);
    // The ground distance from the spawn point (5, 0, 1) to the picker at the origin: 25 + 1 = 26
    // under the root.
    EXPECT_NEAR(e->RandomDistance(), std::sqrt(26.0f), 1e-5);
    // The height is only known to lie between 1 and 5, so it is read once and reused for the
    // expected control point.
    const float h = e->RandomHeight();
    EXPECT_GE(h, 1);
    EXPECT_LE(h, 5);
    const engine::Vector3 c = e->ControlPoint({0, 0, 0});
    EXPECT_NEAR(c.x, 0, 1e-4);
    EXPECT_NEAR(c.y, 1 + h, 1e-5);
    // At an angle of 90 degrees the whole distance of 5.099 falls on z and nothing on x.
    EXPECT_NEAR(c.z, 5.099f, 1e-3);
    // Half way: B = S/4 + C/2 + E/4.
    engine::Ref<PickUpEffect> ref(e);
    Frames(15);
    const engine::Vector3 mid = e->transform()->position();
    // With the end at the origin, x is 5/4 = 1.25 and z is 1/4 + 5.099/2 = 2.8. The wide tolerance
    // allows for a frame of difference. Height is left out because it varies.
    EXPECT_NEAR(mid.x, 5 * 0.25f, 0.3);
    EXPECT_NEAR(mid.z, 0.25f + 5.099f * 0.5f, 0.3);
    // 32 frames in all, just past the one second of flight.
    Frames(17);
    // Passes whether the object is already gone or only marked destroyed; the Ref makes the first
    // case readable.
    EXPECT_FALSE(ref.get() && !ref->getIsDestroy());
    // It told nobody: the manager's dead entry is dropped by the next spawn of its id.
    auto* again = Spawn2(Kind(20, EffectType::pickUp), nullptr, picker, {5, 0, 1});
    EXPECT_EQ(Mgr()->GetEffect(20), again);
}

TEST_F(EffectKindsTest, APickUpWithoutTargetStaysAtItsPositionUntilItsEndTimer) {
    auto d = Kind(21, EffectType::pickUp);
    d->duration = 0.5f;
    d->offset_height = 1;
    auto* e = dynamic_cast<PickUpEffect*>(Spawn2(d, nullptr, nullptr, {5, 0, 1}));
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->Flying());
    // The spawn height 0 plus the offset of 1, with a further lift of 0.01.
    EXPECT_NEAR(e->Position().y, 1.01f, 1e-5);
    Frames(10);
    EXPECT_NEAR(e->Position().x, 5, 1e-5);
    // Ten frames are a third of a second, short of the 0.5 s duration; twenty are past it. Unlike
    // the end of a flight, this end removes the manager's entry.
    Frames(10);
    EXPECT_EQ(Mgr()->GetEffect(21), nullptr);
}

TEST_F(EffectKindsTest, APickUpIsTheAgentOfItsMover) {
    auto* e = dynamic_cast<PickUpEffect*>(Spawn2(Kind(22, EffectType::pickUp), nullptr, nullptr, {1, 0, 0}));
    IMove* move = e->TheMove();
    ASSERT_NE(move, nullptr);
    // Asking again must give the same mover, not a new one.
    EXPECT_EQ(e->TheMove(), move);
    e->SetPosition({2, 3, 4});
    EXPECT_FLOAT_EQ(e->Position().z, 4);
    EXPECT_EQ(e->GetID(), 22);
    e->OnMoveReached(true);
    // No frame runs after the call, so the marked effect can still be read here.
    EXPECT_TRUE(e->getIsDestroy());
    EXPECT_EQ(e->Position().x, 0);  // its node is forgotten
}

TEST_F(EffectKindsTest, APathEffectSlidesOntoItsCasterWithTheEasesOfItsArguments) {
    TestActor* caster = MakeActor("caster", {6, 0, 3}, 0);
    auto d = Kind(30, EffectType::Path);
    d->duration = 1;
    d->arguments = R"({"x": 1})";  // "y" missing: default ease, logged
    std::vector<int32_t> played;
    // Called directly instead of through Spawn2, because this test needs the end callback to
    // record the id.
    auto* e = dynamic_cast<PathEffect*>(EffectMgr::createSkillEffect(
        d, caster, nullptr, false, {}, [&](int32_t id, engine::GameObject*) { played.push_back(id); }, nullptr));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getArg("x"), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "PathEffect 30: no key 'y' in the arguments"));
    const engine::Vector3 start = e->transform()->position();
    Frames(15);
    const engine::Vector3 mid = e->transform()->position();
    // Linear x half way; z with the default OutQuad ease is three quarters along.
    EXPECT_NEAR((mid.x - start.x) / (6 - start.x), 0.5, 0.05);
    // The "y" argument eases the z axis. OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR((mid.z - start.z) / (3 - start.z), 0.75, 0.05);
    Frames(14);  // 29 frames: a frame short of the end
    // One frame remains: linear x still lacks about 6/30 = 0.2, while the eased z lacks only
    // 3/900, hence the different tolerances.
    EXPECT_NEAR(e->transform()->position().x, 6, 0.25);
    EXPECT_NEAR(e->transform()->position().z, 3, 0.01);
    Frames(3);
    // One entry proves that the callback ran exactly once, with the effect's own id.
    EXPECT_EQ(played, (std::vector<int32_t>{30}));
    EXPECT_EQ(Mgr()->GetEffect(30), nullptr);
}

TEST_F(EffectKindsTest, APathEffectWithNoDurationDoesNothingAndNeverEnds) {
    TestActor* caster = MakeActor("caster", {6, 0, 3}, 0);
    auto d = Kind(31, EffectType::Path);
    d->duration = 0;
    // Arguments are supplied so that the zero duration is the only thing holding the effect back.
    d->arguments = R"({"x": 1, "y": 77})";
    int played = 0;
    auto* e = EffectMgr::createSkillEffect(d, caster, nullptr, false, {}, [&](int32_t, engine::GameObject*) { ++played; },
                                           nullptr);
    const engine::Vector3 start = e->transform()->position();
    Frames(90);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(Mgr()->GetEffect(31), e);
    EXPECT_LT((e->transform()->position() - start).sqrMagnitude(), 1e-10f);
}

TEST_F(EffectKindsTest, AnUnknownEaseNumberTakesTheDefaultEaseLoggedOnce) {
    TestActor* caster = MakeActor("caster", {4, 0, 0}, 0);
    // Two effects share the unknown number, so a message logged per effect would be counted twice.
    for (int32_t id : {32, 33}) {
        auto d = Kind(id, EffectType::Path);
        d->duration = 1;
        d->arguments = R"({"x": 909, "y": 1})";
        Spawn2(d, caster, nullptr);
    }
    int count = 0;
    for (const auto& entry : log)
        if (entry.message.find("ease 909 is not a known ease") != std::string::npos) ++count;
    EXPECT_EQ(count, 1);
}

TEST_F(EffectKindsTest, ARevolutionTurnsOnceEveryThreeSeconds) {
    auto* e = dynamic_cast<RevolutionEffect*>(Spawn2(Kind(40, EffectType::Revolution), nullptr, nullptr));
    ASSERT_NE(e, nullptr);
    // One frame lets the rotation begin before the reference direction is taken.
    Frames(1);
    EXPECT_TRUE(e->isRotation);
    const engine::Vector3 f0 = e->transform()->forward();
    Frames(45);  // 1.5 s: half a turn
    // 360 degrees in 90 frames is 4 a frame, so 45 frames give 180 and a dot product of -1.
    // Without this check, an effect that never turns would pass the full-turn check below.
    EXPECT_NEAR(engine::Vector3::Dot(e->transform()->forward(), f0), -1, 1e-3);
    Frames(45);
    EXPECT_NEAR(engine::Vector3::Dot(e->transform()->forward(), f0), 1, 1e-3);
}

TEST_F(EffectKindsTest, AFullScreenEffectKeepsYScaleOneAndGivesItsTemplateBackAtItsSize) {
    engine::Screen::SetResolution(2560, 1080, false);
    auto* e = Spawn2(Kind(50, EffectType::FullScreen, "fx_sword_weapon"), nullptr, nullptr);
    ASSERT_TRUE(RunUntilLoaded(e));
    const float s = EffectMgr::getFullScreenScale();
    // 2560 by 1080 is a third wider than sixteen by nine, so the scale is about 1.33.
    EXPECT_GT(s, 1.3f);
    engine::GameObject* o = e->EffectObject();
    EXPECT_NEAR(o->transform()->localScale().x, s, 1e-5);
    EXPECT_FLOAT_EQ(o->transform()->localScale().y, 1);
    EXPECT_NEAR(o->transform()->localScale().z, s, 1e-5);
    // The Ref shows whether the template copy outlives its effect, as it must if it is given back
    // instead of destroyed.
    engine::Ref<engine::GameObject> copy(o);
    Mgr()->Remove(50);
    ASSERT_TRUE(copy.get());
    // The stretch must be undone on return, or the next effect to borrow this copy would start
    // 1.33 times too wide.
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().y, 1);
}

}  // namespace
}  // namespace noxtest
