/*
 * Checks that a renderer hands out its own copy of the shared material and keeps handing out that
 * same copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

using MeshRendererTest = noxtest::EngineTest;

TEST_F(MeshRendererTest, MaterialIsAnInstanceOfTheShared) {
    GameObject* go = GameObject::Create("r");
    go->AddComponent<MeshFilter>()->mesh()->SetName("made");
    auto* r = go->AddComponent<MeshRenderer>();
    // Without a shared material there is nothing to copy, so the result is null.
    EXPECT_EQ(r->material(), nullptr);
    auto shared = std::make_shared<Material>("Diffuse");
    shared->SetColor("_Color1", Color::red());
    r->SetSharedMaterial(shared);
    auto own = r->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->shaderName(), "Diffuse");
    EXPECT_EQ(own->GetColor("_Color1"), Color::red());
    // Written to the copy only; the shared material must not gain the property.
    own->SetFloat("_Cutoff", 0.5f);
    EXPECT_FALSE(shared->HasProperty("_Cutoff"));
    EXPECT_EQ(r->material(), own);
    EXPECT_EQ(own->GetColor("_Missing"), Color(0, 0, 0, 0));
}
