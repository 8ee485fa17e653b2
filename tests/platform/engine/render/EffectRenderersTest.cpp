// Particle systems and trail renderers: what a pooled effect resets before it is shown again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

using EffectRenderersTest = noxtest::EngineTest;

TEST_F(EffectRenderersTest, ParticlesStopWithTheirObjectAndClearEmptiesThem) {
    // The description names components by type, so the types must be registered before the prefab
    // is built.
    RegisterBuiltinComponents();
    // The outer system leaves playOnAwake out and starts by default; the child turns it off.
    auto description = json::Parse(R"({"name":"fx","components":[{"type":"ParticleSystem"}],
        "children":[{"name":"quiet","components":[{"type":"ParticleSystem","playOnAwake":false}]}]})");
    GameObject* fx = PrefabBuilder::Build(*description);
    auto* ps = fx->GetComponent<ParticleSystem>();
    auto* quiet = fx->transform()->Find("quiet")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(fx->GetComponentsInChildren<ParticleSystem>().size(), 2u);  // its own included

    ps->Emit(12);
    fx->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    // Switching the object off stops the system but keeps its 12 particles, so a pooled effect
    // needs Clear before it is shown again.
    EXPECT_EQ(ps->particleCount(), 12);
    // The plain search passes over inactive objects, even the one it starts from.
    EXPECT_TRUE(fx->GetComponentsInChildren<ParticleSystem>().empty());
    EXPECT_EQ(fx->GetComponentsInChildren<ParticleSystem>(true).size(), 2u);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    fx->SetActive(true);
    // Activation starts the system again without a call to play it.
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(EffectRenderersTest, TrailRecordsMovementUntilCleared) {
    GameObject* go = GameObject::Create("trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    Frames(1);
    go->transform()->SetPosition({1, 0, 0});
    Frames(2);  // moved once, then still
    // The first frame records the start and the next one the move; the third, standing still, adds
    // no point.
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEnabled(false);
    go->transform()->SetPosition({2, 0, 0});
    Frames(1);
    // While disabled, the trail ignores movement.
    EXPECT_EQ(trail->positionCount(), 0);
}
