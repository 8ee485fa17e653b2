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

TEST_F(RendererMaterialsTest, OwnInstancesAreMadeOnceAndSharedMaterialsReplaceThem) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    auto a = std::make_shared<Material>(std::make_shared<Shader>("Nox/A"));
    a->SetName("a");
    a->SetColor("_Color", Color(1, 0, 0, 1));
    auto b = std::make_shared<Material>("Nox/B");
    // The null in the middle checks that empty slots keep their place: the renderer's own list
    // also has three entries, with null at index 1, so indices match between the two lists.
    renderer->SetSharedMaterials({a, nullptr, b});
    EXPECT_EQ(a->shaderName(), "Nox/A");

    const auto& own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], a);
    // The copy takes over the name with a suffix, and the colour set before the copy was made.
    EXPECT_EQ(own[0]->name(), "a (Instance)");
    EXPECT_EQ(own[0]->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], b);
    EXPECT_EQ(own[2]->shaderName(), "Nox/B");
    // Held by value, so the comparisons below are against the material itself and not against a
    // list entry that could change with the list.
    const std::shared_ptr<Material> first = own[0];
    EXPECT_EQ(renderer->materials()[0], first) << "made once";
    EXPECT_EQ(renderer->material(), first);

    // Setting shared materials discards the renderer's own copies, so the next material() call has
    // to copy from the new set.
    renderer->SetSharedMaterials({a});
    EXPECT_EQ(renderer->sharedMaterial(), a);
    EXPECT_NE(renderer->material(), a) << "a new shared set is copied again";
    EXPECT_EQ(Material(std::shared_ptr<Shader>()).shaderName(), "");

    MaterialPropertyBlock block;
    block.SetVector(Shader::PropertyToID("_Hue"), Vector4{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(block.GetVector("_Hue").w, 0.4f);
    EXPECT_EQ(block.GetVector(Shader::PropertyToID("_Hue")).x, 0.1f);
    block.SetVector(-1, Vector4{1, 1, 1, 1});  // no id: ignored
    EXPECT_FALSE(block.HasProperty(""));
}

TEST_F(RendererMaterialsTest, CopiesAreMadeOnceAndSharedOnesAreLeftAlone) {
    // The count covers all materials in the process, so the test compares against a starting value
    // instead of absolute numbers.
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
    // Two shared materials plus one copy of each make four. Reading the lists again must leave the
    // count there.
    EXPECT_EQ(Material::LiveCount(), before + 4);
    EXPECT_EQ(r->materials()[1], own[1]);  // no second copy
    EXPECT_EQ(r->material(), own[0]);
    EXPECT_EQ(Material::LiveCount(), before + 4);
    // Shared materials given back: the copies go.
    r->SetSharedMaterials({a, b});
    EXPECT_EQ(r->sharedMaterials()[0], a);
    // Only a and b are left, so the renderer was the sole owner of its copies and let them go at
    // once, without waiting for a frame.
    EXPECT_EQ(Material::LiveCount(), before + 2);
    // Materials given as the renderer's own are not copied again.
    auto made = std::make_shared<Material>(std::make_shared<Shader>("UI/Tint"));
    EXPECT_EQ(made->shaderName(), "UI/Tint");
    // The renderer adopts this object as its own, so materials() returns the very same pointer.
    r->SetMaterials({made});
    EXPECT_EQ(r->materials()[0], made);
    EXPECT_EQ(Material(std::shared_ptr<Shader>()).shaderName(), "");
}

TEST_F(RendererMaterialsTest, ShadersAreFoundByNameAndBlocksTakeVectorsById) {
    Shader::Register(std::make_shared<Shader>("UI/Tint"));
    EXPECT_NE(Shader::Find("UI/Tint"), nullptr);
    EXPECT_EQ(Shader::Find("UI/Unknown"), nullptr);
    // The registry is shared by the whole process, so it is emptied to keep this shader from being
    // found in later tests.
    Shader::ClearRegistered();

    MaterialPropertyBlock block;
    const int32_t hue = Shader::PropertyToID("_Hue");
    // Set by id and read back both by name and by id: the two forms must reach the same property.
    block.SetVector(hue, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(block.GetVector("_Hue").w, 0.4f);
    EXPECT_FLOAT_EQ(block.GetVector(hue).x, 0.1f);
    block.SetVector(-1, {1, 1, 1, 1});  // an id never given: ignored
    EXPECT_FALSE(block.HasProperty(""));
}

TEST_F(RendererMaterialsTest, RotateAboutAnAxisOfItsOwnSpace) {
    Transform* parent = GameObject::Create("parent")->transform();
    // The turned parent must not show in the child's local angles below.
    parent->SetLocalEulerAngles({0, 90, 0});
    Transform* t = GameObject::Create("child")->transform();
    t->SetParent(parent, false);
    t->SetLocalEulerAngles({0, 0, 0});
    t->Rotate({0, 1, 0}, -30, false);
    // From 0, a turn of -30 degrees is reported as 330, since angles are given as positive values.
    EXPECT_NEAR(t->localEulerAngles().y, 330, 1e-3);
    // The axis is the child's own x, already turned by the step before, so the child tilts by the
    // full 90 degrees. Taken in the parent's space, the same turn would tilt its forward direction
    // by only 60. The tolerance is wider because angles read back near a straight-down pitch
    // magnify rounding errors.
    t->Rotate({1, 0, 0}, 90, false);
    EXPECT_NEAR(t->localEulerAngles().x, 90, 1e-2);
    const Quaternion before = t->localRotation();
    // A zero axis has no direction to normalize, so the rotation must stay as it was instead of
    // turning into NaN.
    t->Rotate({0, 0, 0}, 45, false);  // no axis: nothing
    EXPECT_FLOAT_EQ(t->localRotation().w, before.w);
}

}  // namespace
