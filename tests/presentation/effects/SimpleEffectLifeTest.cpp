// A simple effect's life: loading through the pools (removed while loading, a missing
// template), sizing and its exact undo, the end timer, camera shakes on the simulated clock,
// the sound, colour, rotation and random facing.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectFixture.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "resources/pools/BasePool.h"

namespace noxtest {
namespace {

// Drives simple effects made through EffectMgr from creation to removal and checks what they leave
// behind. A test builds an EffectData, creates the effect, steps frames on the simulated clock and
// then reads the recorded callbacks, the pool's used and idle counts, the manager's live count or
// the shakes the fake camera noted. This recorder keeps the ids both callbacks receive. Its
// lambdas hold a plain pointer to it, so it must outlive the effects that may still report to it.
struct Calls {
    std::vector<int32_t> played;  // OnPlayComplete ids
    std::vector<bool> playedWithObject;
    std::vector<int32_t> begun;
    EffectPlayComplete OnPlay() {
        // Both vectors grow in the same call, so equal indexes describe one completion: its id,
        // and whether an object came with it.
        return [this](int32_t id, engine::GameObject* o) {
            played.push_back(id);
            playedWithObject.push_back(o != nullptr);
        };
    }
    OnEffectBegin OnBegin() {
        return [this](int32_t id) { begun.push_back(id); };
    }
};

TEST_F(EffectTest, ARemoveWhileLoadingSendsTheTemplateStraightBack) {
    Calls calls;
    SimpleEffect* e = EffectMgr::createSkillEffect(Data(1, 1, kSpark), nullptr, nullptr, false, {}, calls.OnPlay(),
                                                   calls.OnBegin());
    // The removal below tests an unfinished load just because nothing has arrived yet; with an
    // object already here it would be an ordinary removal.
    ASSERT_EQ(e->EffectObject(), nullptr);  // the bundle loads on a later frame
    Mgr()->Remove(1);
    // The pool appears once the load has gone through, so its presence is the sign to wait for.
    // The limit of 30 frames turns a lost load into a failed assertion instead of a hang, and two
    // more frames let the return finish.
    for (int i = 0; i < 30 && !Pool(kSparkPath); ++i) Frames(1);
    Frames(2);
    ASSERT_NE(Pool(kSparkPath), nullptr);
    // None used together with at least one idle shows that the template did arrive and was handed
    // back, not held for the removed effect.
    EXPECT_EQ(Pool(kSparkPath)->UsedCount(), 0);
    EXPECT_GE(Pool(kSparkPath)->IdleCount(), 1u);
    EXPECT_TRUE(calls.played.empty());
    EXPECT_TRUE(calls.begun.empty());
}

TEST_F(EffectTest, AMissingTemplateEndsTheEffectWithBothCallbacksAndAnError) {
    Calls calls;
    std::shared_ptr<EffectData> d = Data(2, 1, "fx_nothing");
    std::vector<int32_t> ended;
    SimpleEffect* e = EffectMgr::createSkillEffect(d, nullptr, nullptr, false, {}, calls.OnPlay(), calls.OnBegin());
    // No frame has been stepped since the creation call, so the failure is reported from inside
    // it. A caller must expect its completion callback before createSkillEffect has returned.
    EXPECT_EQ(calls.played, (std::vector<int32_t>{2}));
    EXPECT_EQ(calls.playedWithObject, (std::vector<bool>{false}));
    EXPECT_TRUE(calls.begun.empty());
    EXPECT_TRUE(e->IsFinish());
    EXPECT_EQ(Mgr()->LiveCount(), 0u);
    // The test's own shared pointer keeps the data alive, so its pool flag can still be read after
    // the effect has ended.
    EXPECT_TRUE(d->IsInCachePool());
    EXPECT_TRUE(HasLog(engine::LogType::Error, std::string(SimpleEffect::kMissingTemplate) + "fx_nothing"));
}

TEST_F(EffectTest, SizingIsUndoneExactlyWhenTheTemplateGoesBack) {
    TestActor* caster = MakeActor("caster", {}, 0);
    caster->effectScale = 3;
    // A first copy at factor 3 (its root is also a mesh renderer's object: scaled twice).
    SimpleEffect* a = EffectMgr::createSkillEffect(Data(1, 2, kSpark), caster, nullptr, false, {}, nullptr, nullptr);
    ASSERT_TRUE(RunUntilLoaded(a));
    engine::GameObject* copy = a->EffectObject();
    // The root is scaled as the effect's root and again as a renderer's object: 1 x 3 x 3 = 9. The
    // children "mesh" and "skin" get the factor once and stand at 3.
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vector3{9, 9, 9}));
    auto* spark = copy->transform()->Find("spark")->gameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(spark->startSizeMultiplier(), 1.5f);
    EXPECT_EQ(copy->transform()->Find("mesh")->localScale(), (engine::Vector3{3, 3, 3}));
    EXPECT_EQ(copy->transform()->Find("skin")->localScale(), (engine::Vector3{3, 3, 3}));
    // Overwrites the scale while the effect lives. Dividing by the factors at the end would now
    // give 0.7 / 9, about 0.08, so the size of one expected after the removal needs the remembered
    // original.
    Mgr()->ChangeEffectTrans(1, {5, 5, 5}, {0.7f, 0.7f, 0.7f});
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
    Mgr()->Remove(1);
    Frames(1);
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(spark->startSizeMultiplier(), 0.5f);
    EXPECT_EQ(copy->transform()->Find("mesh")->localScale(), engine::Vector3::one());
    // The same copy reused at another factor.
    caster->effectScale = 1.7f;
    // A factor of 1.7 has no exact binary form, which makes it a good probe for rounding left
    // behind by an undo.
    SimpleEffect* b = EffectMgr::createSkillEffect(Data(2, 2, kSpark), caster, nullptr, false, {}, nullptr, nullptr);
    ASSERT_TRUE(RunUntilLoaded(b));
    // The second effect must get the same pooled copy, or the size checks below would say nothing
    // about leftovers from the first.
    EXPECT_EQ(b->EffectObject(), copy);
    // 0.5 x 1.7 = 0.85. Had the first effect's 1.5 stayed in the copy, this would read 2.55.
    EXPECT_FLOAT_EQ(spark->startSizeMultiplier(), 0.5f * 1.7f);
    Mgr()->Remove(2);
    Frames(1);
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(spark->startSizeMultiplier(), 0.5f);
    EXPECT_EQ(copy->transform()->Find("skin")->localScale(), engine::Vector3::one());
}

TEST_F(EffectTest, TheEndTimerEndsTheEffectAndItsTemplateGoesBack) {
    Calls calls;
    std::shared_ptr<EffectData> d = Data(3, 1, kSpark);
    d->duration = 0.5f;
    SimpleEffect* e = EffectMgr::createSkillEffect(d, nullptr, nullptr, false, {}, calls.OnPlay(), calls.OnBegin());
    ASSERT_TRUE(RunUntilLoaded(e));
    EXPECT_EQ(calls.begun, (std::vector<int32_t>{3}));
    EXPECT_TRUE(calls.played.empty());
    // The end timer is the one delay pending; this effect asks for no shakes that would add
    // others.
    EXPECT_EQ(e->DelayCount(), 1u);
    // Fourteen frames stay short of the half second and two more pass it, so the checks on both
    // sides bracket the timer without relying on the exact frame.
    Frames(14);
    EXPECT_TRUE(calls.played.empty());
    Frames(2);
    EXPECT_EQ(calls.played, (std::vector<int32_t>{3}));
    // The completion comes while the effect still has its object, unlike the missing template
    // above, which reports without one.
    EXPECT_EQ(calls.playedWithObject, (std::vector<bool>{true}));
    EXPECT_EQ(Mgr()->LiveCount(), 0u);
    EXPECT_TRUE(d->IsInCachePool());
    // The effect has ended already, but the pool count is read one frame later, which leaves time
    // for the template's return.
    Frames(1);
    EXPECT_EQ(Pool(kSparkPath)->UsedCount(), 0);
}

TEST_F(EffectTest, AnEffectWithoutDurationReportsItsPlayAtOnceAndSoundsForThirtySeconds) {
    // The audio widget has to exist before the effect is created, since the sound is requested
    // during creation and its id is checked right after.
    AppAudioWidget::initilize();
    Calls calls;
    std::shared_ptr<EffectData> d = Data(4, 1);
    d->duration = 0;
    d->audio = "hit";
    d->volume = 0.5f;
    SimpleEffect* e = EffectMgr::createSkillEffect(d, nullptr, nullptr, false, {}, calls.OnPlay(), nullptr);
    EXPECT_EQ(calls.played, (std::vector<int32_t>{4}));
    EXPECT_NE(e->AudioId(), SimpleEffect::kNoAudio);
    AppAudioWidget* audio = AppAudioWidget::Instance();
    // 29 seconds and two frames stay inside the 30 second play length, so the request must still
    // be there.
    Advance(29);
    Frames(2);
    EXPECT_EQ(audio->requestedCount(), 1u);  // the 1 s clip repeats for the 30 s play length
    EXPECT_EQ(Mgr()->LiveCount(), 1u);       // and the effect stays until removed
    Mgr()->Remove(4);
    EXPECT_EQ(audio->requestedCount(), 0u);
    EXPECT_EQ(e->AudioId(), SimpleEffect::kNoAudio);
}

TEST_F(EffectTest, RepeatedShakesRunAtTheirTimesUpToTheDuration) {
    WithShake();
    std::shared_ptr<EffectData> d = Data(5, 1);
    d->duration = 1;
    d->shaker_type = 1;
    d->shaker_force = 1;
    d->shader_amplitude = 0.3f;
    // The entries are seconds from the effect's start. 0.2 and 0.5 lie within the duration of 1
    // and shake; 3 lies beyond it and is dropped, which leaves two.
    d->shaker_repeat = "0.2,0.5,3";
    // Read before the creation, because the recorded shake times are absolute and are compared as
    // differences from this moment.
    const double start = engine::Time::time();
    EffectMgr::createEffect(d, {}, nullptr);
    Frames(60);
    ASSERT_EQ(shake->shakes.size(), 2u);
    EXPECT_EQ(shake->shakes[0].kind, 'Y');
    EXPECT_FLOAT_EQ(shake->shakes[0].value, 0.3f);
    EXPECT_NEAR(shake->shakes[0].at - start, 0.2, 0.04);
    EXPECT_NEAR(shake->shakes[1].at - start, 0.5, 0.04);
}

TEST_F(EffectTest, ShakesByTypeForceDelayAndBadEntries) {
    WithShake();
    TestActor* other = MakeActor("other", {}, 0);
    other->roleId = 77;
    TestActor* me = MakeActor("me", {}, 0);
    me->roleId = 5;
    // Makes "me" the main player; "other" keeps id 77 and so stands for somebody else's effect.
    EntityMgr::Roles().PlayerID = 5;
    auto shakeData = [this](int32_t uid, int32_t type, int32_t force) {
        std::shared_ptr<EffectData> d = Data(uid, 1);
        d->duration = 2;
        d->shaker_type = type;
        d->shaker_force = force;
        // Amplitude and timer get different values so that the recorded number tells which one a
        // shake type passed on: type 2 reports 0.6, the timer.
        d->shader_amplitude = 0.4f;
        d->shaker_timer = 0.6f;
        return d;
    };
    // Force 0: only the main player's effect (or one without caster) shakes.
    EffectMgr::createSkillEffect(shakeData(1, 1, 0), other, nullptr, false, {}, nullptr, nullptr);
    EXPECT_TRUE(shake->shakes.empty());
    EffectMgr::createSkillEffect(shakeData(2, 3, 0), me, nullptr, false, {}, nullptr, nullptr);
    EffectMgr::createSkillEffect(shakeData(3, 2, 1), other, nullptr, false, {}, nullptr, nullptr);
    EffectMgr::createSkillEffect(shakeData(4, 0, 1), other, nullptr, false, {}, nullptr, nullptr);
    EffectMgr::createSkillEffect(shakeData(5, 9, 1), other, nullptr, false, {}, nullptr, nullptr);
    // Four effects were created since the empty check. Type 3 gives 'Z' and type 2 gives 'A',
    // while types 0 and 9 match no shake and add nothing.
    ASSERT_EQ(shake->shakes.size(), 2u);
    EXPECT_EQ(shake->shakes[0].kind, 'Z');
    EXPECT_EQ(shake->shakes[1].kind, 'A');
    EXPECT_FLOAT_EQ(shake->shakes[1].value, 0.6f);
    shake->shakes.clear();
    // A delayed shake, and bad repeat entries skipped (logged once) while the others shake.
    std::shared_ptr<EffectData> delayed = shakeData(6, 1, 1);
    delayed->shaker_delay = 0.3f;
    delayed->shaker_repeat = "0.1,abc,nan,,0.2";
    EffectMgr::createEffect(delayed, {}, nullptr);
    // Three entries are bad ("abc", "nan" and the empty one), yet one warning covers the whole
    // list. The remaining 0.1 and 0.2 make the two shakes expected below.
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    Frames(30);
    EXPECT_EQ(shake->shakes.size(), 2u);
    // A duration of 0 keeps only entries at 0 or before.
    shake->shakes.clear();
    std::shared_ptr<EffectData> open = shakeData(7, 1, 1);
    open->duration = 0;
    // With a duration of 0 the entry 0 is still within range and 0.5 is not, so one shake remains.
    open->shaker_repeat = "0,0.5";
    EffectMgr::createEffect(open, {}, nullptr);
    Frames(30);
    EXPECT_EQ(shake->shakes.size(), 1u);
    // No camera: nothing, and nothing fails.
    EffectCamera::SetShakeProvider(nullptr);
    shake->shakes.clear();
    EffectMgr::createEffect(shakeData(8, 1, 1), {}, nullptr);
    // The effect before this one shakes without a repeat list, this one from a timed entry, so
    // both ways are run without a provider.
    std::shared_ptr<EffectData> later = shakeData(9, 1, 1);
    later->shaker_repeat = "0.1";
    EffectMgr::createEffect(later, {}, nullptr);
    Frames(10);
    EXPECT_TRUE(shake->shakes.empty());
}

TEST_F(EffectTest, ColourRotationAndRandomFacing) {
    std::shared_ptr<EffectData> d = Data(6, 1, kSpark);
    d->rotate = {0, 90, 0};
    SimpleEffect* e = EffectMgr::createEffect(d, {}, nullptr);
    ASSERT_TRUE(RunUntilLoaded(e));
    auto* spark = e->EffectObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    EXPECT_EQ(spark->startColor(), engine::Color::white());  // all four 0 keeps the template's
    EXPECT_NEAR(e->EffectObject()->transform()->localEulerAngles().y, 90, 1e-3);
    Mgr()->ChangeEffectColor(6, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(spark->startColor(), engine::Color(1, 0, 0, 1));
    // The new rotation replaces the old one: 45 is expected, not 90 + 45 = 135.
    Mgr()->ChangeEffectRotate(6, {0, 45, 0});
    EXPECT_NEAR(e->EffectObject()->transform()->localEulerAngles().y, 45, 1e-3);
    // A random yaw from the engine's seeded source: the same seed gives the same facing.
    float yaws[2];
    for (int run = 0; run < 2; ++run) {
        // Seeding belongs inside the loop. Creating the effect draws from the generator, so a
        // single seed before the loop would give the second run a later number.
        engine::Random::InitState(1234);
        std::shared_ptr<EffectData> r = Data(10 + run, 1);
        r->isRandom = true;
        yaws[run] = EffectMgr::createEffect(r, {}, nullptr)->transform()->eulerAngles().y;
    }
    EXPECT_FLOAT_EQ(yaws[0], yaws[1]);
    // Equal yaws alone would also pass if the flag were ignored and both stayed 0; this rules that
    // out.
    EXPECT_GT(std::fabs(yaws[0]), 0.5f);
}

}  // namespace
}  // namespace noxtest
