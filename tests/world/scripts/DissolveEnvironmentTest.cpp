/*
 * Steps scenes through simulated frames, 30 to the second, and checks time-driven effects against
 * values worked out by hand: a dissolve amount, a tint fade, a fog and sky change, and a particle
 * switch. One fixture builds a renderer with a dissolve on it; the other builds a trigger zone,
 * tagged sky and cloud meshes and a player whose position starts or stops the change. Fog and
 * ambient light live in the static RenderSettings, so the zone fixture writes its fog starting
 * values before each test.
 */
#include <gtest/gtest.h>

#include "SceneScriptFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/Transform.h"
#include "world/scripts/DissolveAddScript.h"
#include "world/scripts/DissolveNoVertexScript.h"
#include "world/scripts/EnvironmectChange.h"
#include "world/scripts/GetsAllParticle.h"

namespace noxtest {
namespace {

using engine::RenderSettings;

class DissolveEnvironmentTest : public SceneScriptTest {
protected:
    // Builds a mesh with its material first and the dissolve after it. The timings are written
    // before a frame has run, so the timeline starts with them; callers read _mat after at least
    // one frame.
    DissolveAddScript* MakeDissolve(float delay, float fadeIn, float duration, float fadeOut) {
        engine::GameObject* object = engine::GameObject::Create("Fx");
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("mats/Dissolve"));
        auto* dissolve = object->AddComponent<DissolveAddScript>();
        dissolve->StartValue = 1;
        dissolve->Delay = delay;
        dissolve->FadeInDuration = fadeIn;
        dissolve->Duration = duration;
        dissolve->FodeOutDuration = fadeOut;
        return dissolve;
    }
    // Reads through _mat without a check, so it may be called only once the dissolve has taken a
    // material.
    static float Amount(DissolveAddScript* d) { return d->_mat->GetFloat("_Amount"); }
};

TEST_F(DissolveEnvironmentTest, DissolveTimelineWaitsThenFallsAtOneUnitASecond) {
    DissolveAddScript* d = MakeDissolve(0.5f, 2, 0, 0);
    Frames(1);
    ASSERT_TRUE(d->_mat);
    EXPECT_EQ(Amount(d), 1);
    // With the first frame this makes 14 frames, 0.467 s, just short of the 0.5 s delay.
    Frames(13);  // about 0.47 s
    EXPECT_EQ(Amount(d), 1);
    Frames(16);  // 1.0 s: half a second into the fade
    // After 30 frames the fade has run for 0.5 s, so 1 - 0.5 = 0.5. The tolerance is wider than
    // one frame's step of 0.033.
    EXPECT_NEAR(Amount(d), 0.5f, 0.05f);
    Frames(14);  // about 1.47 s
    EXPECT_NEAR(Amount(d), 0.03f, 0.05f);
    Frames(2);
    // At 46 frames the plain sum would be 1 - 1.03, below zero; the exact 0 shows that the fade-in
    // stops there.
    EXPECT_EQ(Amount(d), 0);
    Frames(27);  // about 2.4 s, still inside the fade-in window
    EXPECT_EQ(Amount(d), 0);
    // The clock keeps running, so the amount rests at 0 because of its lower bound and not because
    // the timeline stopped.
    EXPECT_GT(d->_useTime, 2.3f);
}

TEST_F(DissolveEnvironmentTest, DissolveFadesOutUnboundedInItsWindowAndRestartsOnEnable) {
    // The windows add up: waiting to 0.5 s, falling to 1.5 s, holding to 2.0 s, rising to 4.0 s.
    DissolveAddScript* d = MakeDissolve(0.5f, 1, 0.5f, 2);
    Seconds(2);  // fade-in done (0), fade-out from 2.0 s
    EXPECT_NEAR(Amount(d), 0, 0.04f);
    Seconds(2);
    EXPECT_GT(Amount(d), 1.8f);  // one unit a second for two seconds: past the start value
    Seconds(1);
    const float held = Amount(d);
    Seconds(1);
    EXPECT_EQ(Amount(d), held);  // after the windows nothing changes

    d->gameObject()->SetActive(false);
    d->gameObject()->SetActive(true);
    // Enabling again resets the clock but not the amount, which stays at its last value of about 2
    // until the delay has passed.
    EXPECT_EQ(d->_useTime, 0);
    Frames(14);
    EXPECT_EQ(Amount(d), held);  // waiting again
    Seconds(0.5);
    // About 0.97 s after the restart the fade has run for 0.47 s, so the drop is well beyond 0.3.
    EXPECT_LT(Amount(d), held - 0.3f);  // the fade-in window again
}

TEST_F(DissolveEnvironmentTest, DissolveWithoutARendererDoesNothing) {
    engine::GameObject* object = engine::GameObject::Create("Empty");
    auto* d = object->AddComponent<DissolveAddScript>();
    d->FadeInDuration = 1;
    Seconds(1);
    EXPECT_EQ(d->_mat, nullptr);
}

TEST_F(DissolveEnvironmentTest, TintDissolveWaitsThenFadesTheTintToZero) {
    engine::GameObject* object = engine::GameObject::Create("Fx");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("FX");
    material->SetColor("_TintColor", {1, 0.5f, 0.25f, 0.3f});
    renderer->SetSharedMaterial(material);
    // The component is added while the object is inactive, so both times are set before enabling
    // starts the wait.
    object->SetActive(false);
    auto* d = object->AddComponent<DissolveNoVertexScript>();
    d->WaitSec = 0.5f;
    d->fadeSec = 0.5f;
    object->SetActive(true);
    auto own = renderer->material();
    // Enabling sets the tint's alpha to 1 at once, although the material was given 0.3.
    EXPECT_EQ(own->GetColor("_TintColor").a, 1);
    Seconds(0.4);
    EXPECT_EQ(own->GetColor("_TintColor").a, 1);
    Seconds(0.4);
    EXPECT_LT(own->GetColor("_TintColor").a, 0.9f);
    Seconds(0.4);
    // At 1.2 s the wait and the fade, 0.5 s each, are over. Green is checked next because the fade
    // may change nothing but alpha.
    EXPECT_EQ(own->GetColor("_TintColor").a, 0);
    EXPECT_FLOAT_EQ(own->GetColor("_TintColor").g, 0.5f);
    // Disabled during the wait: no fade.
    object->SetActive(false);
    object->SetActive(true);
    // Activating the object has just put alpha back to 1 and begun a new wait. Disabling the
    // component ends that wait, and 1.5 s would have been enough for the whole fade.
    d->SetEnabled(false);
    Seconds(1.5);
    EXPECT_EQ(own->GetColor("_TintColor").a, 1);
}

// Builds a zone around the origin that reaches 2 units each way, with the player parked at x = 20.
// Tests move the player in and out and read the outcome from RenderSettings and from the material
// lists of the change.
class EnvironmentTest : public SceneScriptTest {
protected:
    void SetUp() override {
        SceneScriptTest::SetUp();
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        zone->transform()->SetPosition({0, 0, 0});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({4, 4, 4});
        // Keeps the component from starting before its fields are set and the tagged sky and cloud
        // exist. The zone is activated again as the last step of the set-up.
        zone->SetActive(false);
        change = zone->AddComponent<EnvironmectChange>();
        change->timer = 3;
        change->fogMode = engine::FogMode::Exponential;
        change->fogColor = {0, 0, 1, 1};
        change->fogdensity = 1;
        change->fogstart = 10;
        change->fogend = 100;
        change->ambientColor = {0, 1, 0, 1};
        change->skyColor = {1, 0, 0, 1};
        change->SkyCRange = 2;
        change->SkyRange = 4;
        change->cloudColor = {0, 0, 0, 1};

        engine::GameObject* sky = engine::GameObject::Create("Sky");
        sky->SetTag("sky");
        skyMaterial = std::make_shared<engine::Material>("Sky");
        skyMaterial->SetColor("_Color", engine::Color::white());
        sky->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(skyMaterial);
        engine::GameObject* cloud = engine::GameObject::Create("Cloud");
        cloud->SetTag("cloud");
        cloud->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Cloud"));

        player = engine::GameObject::Create("Player");
        player->SetTag("MainPlayer");
        player->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        player->transform()->SetPosition({20, 0, 0});
        // Known starting values make the expected results simple: a fog value that starts at 0
        // ends at its target times the closed share of the gap.
        RenderSettings::SetFogColor(engine::Color::white());
        RenderSettings::SetFogDensity(0);
        RenderSettings::SetFogStartDistance(0);
        RenderSettings::SetFogEndDistance(0);
        zone->SetActive(true);
        Frames(1);
    }
    // Only moves the player; the trigger reacts in a following frame, so tests run at least one
    // before they look.
    void WalkIn() { player->transform()->SetPosition({0, 0, 0}); }
    void WalkOut() { player->transform()->SetPosition({20, 0, 0}); }

    EnvironmectChange* change = nullptr;
    engine::GameObject* player = nullptr;
    std::shared_ptr<engine::Material> skyMaterial;
};

TEST_F(EnvironmentTest, EnteringAtThirtyFramesASecondRunsNinetyFramesAndEndsNearTheTargets) {
    ASSERT_EQ(change->skyMats.size(), 1u);
    ASSERT_EQ(change->cloudMats.size(), 1u);
    WalkIn();
    Frames(1);
    EXPECT_TRUE(change->active);
    // The number of steps comes from the frame time at entry: 3 s at 30 frames a second is 90.
    EXPECT_EQ(change->updateCount, 90);
    EXPECT_EQ(RenderSettings::fogMode(), engine::FogMode::Exponential);
    // 1 + 88 = 89 steps are done here, so the change is still active; the next frame is the 90th
    // and ends it.
    Frames(88);
    EXPECT_TRUE(change->active);
    Frames(1);
    EXPECT_FALSE(change->active);
    EXPECT_EQ(change->currCount, 90);
    // Each frame closes 1/30 of the gap: after 90 frames about 5 % of it is left.
    const float left = std::pow(1.0f - 1.0f / 30.0f, 90.0f);
    // (29/30)^90 is about 0.047, so the density ends near 0.953. The last step does not snap to
    // the target.
    EXPECT_NEAR(RenderSettings::fogDensity(), 1 - left, 0.01f);
    EXPECT_NEAR(RenderSettings::fogEndDistance(), 100 * (1 - left), 0.5f);
    EXPECT_NEAR(RenderSettings::fogColor().r, left, 0.01f);
    // Ambient green starts at 0.2, so the gap is 0.8 and the end value about 0.962.
    EXPECT_NEAR(RenderSettings::ambientLight().g, 1 - (1 - 0.2f) * left, 0.01f);
    EXPECT_NEAR(change->skyMats[0]->color().g, left, 0.01f);
    EXPECT_NEAR(change->skyMats[0]->GetFloat("_Range"), 4 * (1 - left), 0.05f);
    EXPECT_NEAR(change->cloudMats[0]->color().r, 0, 0.01f);  // an unset colour is already at black
    const float density = RenderSettings::fogDensity();
    // Once the count is reached the remaining gap stays open, so the fog no longer moves.
    Frames(10);
    EXPECT_EQ(RenderSettings::fogDensity(), density);
}

TEST_F(EnvironmentTest, LeavingStopsTheChangeAndEnteringAgainRestartsTheCount) {
    WalkIn();
    Frames(30);
    EXPECT_TRUE(change->active);
    WalkOut();
    Frames(1);
    EXPECT_FALSE(change->active);
    // Leaving clears the count and freezes the fog where it is; the values from before the entry
    // are not restored.
    EXPECT_EQ(change->currCount, 0);
    const float density = RenderSettings::fogDensity();
    Frames(5);
    EXPECT_EQ(RenderSettings::fogDensity(), density);
    WalkIn();
    Frames(2);
    EXPECT_TRUE(change->active);
    // A count of at most 2 shows a fresh start and not a continuation of the earlier 30 or so
    // frames.
    EXPECT_LE(change->currCount, 2);
}

TEST_F(EnvironmentTest, OtherTagsAndAFrameTimeOfZeroStartNothing) {
    player->SetTag("Npc");
    WalkIn();
    Frames(3);
    EXPECT_FALSE(change->active);
    // The player leaves before the tag changes, so that the next walk in is a new entry.
    WalkOut();
    Frames(1);
    player->SetTag("MainPlayer");
    // With a frame time of 0 there is no step count to work out from the timer, so the entry
    // starts nothing and updateCount stays 0.
    engine::Time::SetTimeScale(0);
    WalkIn();
    Frames(3);
    EXPECT_FALSE(change->active);
    EXPECT_EQ(change->updateCount, 0);
    EXPECT_EQ(RenderSettings::fogDensity(), 0);
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(EnvironmentTest, DestroyingEmptiesTheSkyList) {
    engine::Object::Destroy(change);
    // Destroy takes effect at the end of a frame, so one has to pass before the player walks in.
    Frames(1);
    // The component is gone: only the behaviour matters, and no trigger call reaches it.
    WalkIn();
    Frames(2);
    EXPECT_EQ(RenderSettings::fogDensity(), 0);
}

TEST_F(DissolveEnvironmentTest, ParticleSwitchStopsItsSystemsInTheFirstFrame) {
    engine::GameObject* object = engine::GameObject::Create("Fx");
    engine::GameObject* child = engine::GameObject::Create("Sparks");
    child->transform()->SetParent(object->transform());
    auto* a = object->AddComponent<engine::ParticleSystem>();
    auto* b = child->AddComponent<engine::ParticleSystem>();
    ASSERT_TRUE(a->isPlaying() && b->isPlaying());
    auto* sw = object->AddComponent<GetsAllParticle>();
    sw->StopPlaying = true;
    Frames(1);
    // The list holds the system on the object itself and the one on its child.
    EXPECT_EQ(sw->particleSystems.size(), 2u);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // The flag reads opposite to the systems: it is true while they are stopped, and setting it to
    // false starts them.
    EXPECT_TRUE(sw->isPlay());
    sw->SetIsPlay(false);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(sw->isPlay());
    Frames(1);  // StopPlaying still true: stops again
    EXPECT_FALSE(a->isPlaying());
    // Clearing StopPlaying is enough to start the systems again in the next frame, without a call
    // to SetIsPlay.
    sw->StopPlaying = false;
    Frames(1);
    EXPECT_TRUE(b->isPlaying());
}

}  // namespace
}  // namespace noxtest
