#pragma once
// A headless engine with the two dissolve materials in the built-in resources and a role
// object: a body with two material slots, hair with one, a name plate on the Title layer and a
// particle spark, each renderer owning its materials.
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace noxtest {

class RoleEffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto mats = root / "package" / "Resources" / "mats";
        std::filesystem::create_directories(mats);
        std::ofstream(mats / "Dissolve.mat") << R"({"shader": "tess/Dissolve", "renderQueue": 2450})";
        std::ofstream(mats / "Dissolve2.mat") << R"({"shader": "tess/Dissolve2", "renderQueue": 3000})";
        // Loaded once up front, as the game's first dissolve does: the cached resources are
        // not counted against the effects' own materials.
        dissolveMat = engine::Resources::Load<engine::Material>("mats/Dissolve");
        dissolve2Mat = engine::Resources::Load<engine::Material>("mats/Dissolve2");
        role = engine::GameObject::Create("role");
        body = Child("body", 2);
        hair = Child("hair", 1);
        title = Child("title", 1);
        title->gameObject()->SetLayer(LayerHelper::Title());
        engine::GameObject* spark = engine::GameObject::Create("spark");
        spark->transform()->SetParent(role->transform(), false);
        this->spark = spark->AddComponent<engine::ParticleSystemRenderer>();
        this->spark->SetMaterials({std::make_shared<engine::Material>("fx")});
    }

    engine::MeshRenderer* Child(const char* name, int slots) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(role->transform(), false);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> mats;
        for (int i = 0; i < slots; ++i) {
            auto m = std::make_shared<engine::Material>("tess/Character");
            m->SetMainTexture(std::make_shared<engine::Material>("texture stand-in"));
            mats.push_back(std::move(m));
        }
        r->SetMaterials(std::move(mats));
        return r;
    }

    static float Alpha(engine::Renderer* r) { return r->propertyBlock().GetFloat("_Alpha"); }
    static engine::Color Hit(engine::Renderer* r) { return r->propertyBlock().GetColor("_HitColor"); }

    std::shared_ptr<engine::Material> dissolveMat, dissolve2Mat;
    engine::GameObject* role = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* hair = nullptr;
    engine::MeshRenderer* title = nullptr;
    engine::ParticleSystemRenderer* spark = nullptr;
};

}  // namespace noxtest
