// Renderer materials: shared materials against per-renderer copies, materials made from a
// shader and the live material count, property-block vectors by id, and turning a transform
// about an axis of its own space.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using RendererMaterialsTest = noxtest::EngineTest;

TEST_F(RendererMaterialsTest, CopiesAreMadeOnceAndSharedOnesAreLeftAlone) {
    const int64_t before = Material::LiveCount();
    auto a = std::make_shared<Material>("Role/Diffuse");
    auto b = std::make_shared<Material>("Role/Hair");
    auto* r = GameObject::Create("skin")->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({a, b});
    const auto& own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a);
    EXPECT_NE(own[1], b);
    EXPECT_EQ(own[1]->shaderName(), "Role/Hair");
    EXPECT_EQ(Material::LiveCount(), before + 4);
    EXPECT_EQ(r->materials()[1], own[1]);  // no second copy
    EXPECT_EQ(r->material(), own[0]);
    EXPECT_EQ(Material::LiveCount(), before + 4);
    // Shared materials given back: the copies go.
    r->SetSharedMaterials({a, b});
    EXPECT_EQ(r->sharedMaterials()[0], a);
    EXPECT_EQ(Material::LiveCount(), before + 2);
    // Materials given as the renderer's own are not copied again.
    auto made = std::make_shared<Material>(std::make_shared<Shader>("UI/Tint"));
    EXPECT_EQ(made->shaderName(), "UI/Tint");
    r->SetMaterials({made});
    EXPECT_EQ(r->materials()[0], made);
    EXPECT_EQ(Material(std::shared_ptr<Shader>()).shaderName(), "");
}

TEST_F(RendererMaterialsTest, ShadersAreFoundByNameAndBlocksTakeVectorsById) {
    Shader::Register(std::make_shared<Shader>("UI/Tint"));
    EXPECT_NE(Shader::Find("UI/Tint"), nullptr);
    EXPECT_EQ(Shader::Find("UI/Unknown"), nullptr);
    Shader::ClearRegistered();

    MaterialPropertyBlock block;
    const int32_t hue = Shader::PropertyToID("_Hue");
    block.SetVector(hue, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(block.GetVector("_Hue").w, 0.4f);
    EXPECT_FLOAT_EQ(block.GetVector(hue).x, 0.1f);
    block.SetVector(-1, {1, 1, 1, 1});  // an id never given: ignored
    EXPECT_FALSE(block.HasProperty(""));
}

TEST_F(RendererMaterialsTest, RotateAboutAnAxisOfItsOwnSpace) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalEulerAngles({0, 90, 0});
    Transform* t = GameObject::Create("child")->transform();
    t->SetParent(parent, false);
    t->SetLocalEulerAngles({0, 0, 0});
    t->Rotate({0, 1, 0}, -30, false);
    EXPECT_NEAR(t->localEulerAngles().y, 330, 1e-3);
    t->Rotate({1, 0, 0}, 90, false);
    EXPECT_NEAR(t->localEulerAngles().x, 90, 1e-2);
    const Quaternion before = t->localRotation();
    t->Rotate({0, 0, 0}, 45, false);  // no axis: nothing
    EXPECT_FLOAT_EQ(t->localRotation().w, before.w);
}

}  // namespace
