// A renderer's own material instances (made on the first read, one per slot, dropped when the
// shared materials are set again), materials made from a shader, and vectors by property id.
#include <gtest/gtest.h>

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

using RendererMaterialsTest = noxtest::EngineTest;

TEST_F(RendererMaterialsTest, OwnInstancesAreMadeOnceAndSharedMaterialsReplaceThem) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    auto a = std::make_shared<Material>(std::make_shared<Shader>("Nox/A"));
    a->SetName("a");
    a->SetColor("_Color", Color(1, 0, 0, 1));
    auto b = std::make_shared<Material>("Nox/B");
    renderer->SetSharedMaterials({a, nullptr, b});
    EXPECT_EQ(a->shaderName(), "Nox/A");

    const auto& own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], a);
    EXPECT_EQ(own[0]->name(), "a (Instance)");
    EXPECT_EQ(own[0]->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], b);
    EXPECT_EQ(own[2]->shaderName(), "Nox/B");
    const std::shared_ptr<Material> first = own[0];
    EXPECT_EQ(renderer->materials()[0], first) << "made once";
    EXPECT_EQ(renderer->material(), first);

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
