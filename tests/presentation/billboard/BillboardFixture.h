#pragma once
// Billboards on live roles: the entity fixture's roles and pools, the title templates under
// "prefabs/ui/title/" (each bundle carrying the title font and material), a camera registered
// as the player camera, and the billboard factory installed. Helpers spawn a role, load its
// billboard and run frames until every part has arrived.
#include <cctype>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "entities/EntityFixture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/billboard/BaseBillboardWidget.h"
#include "presentation/billboard/BillboardFactroy.h"
#include "presentation/billboard/NameColorHelper.h"
#include "presentation/camera/IPlayerCamera.h"

namespace noxtest {

// The font's advances at its own size 28: B 20, o 14, s 12, everything else 10.
inline const char* kTitleFont = R"({"lineHeight": 32, "fontSize": 28, "defaultAdvance": 10,
                                    "advances": {"B": 20, "o": 14, "s": 12}})";

// Bundle names are lower-cased on disk, as the loader asks for them.
inline std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A child object with a sprite renderer (showing the named bundle sprite, when one is given).
inline nlohmann::json SpriteObject(const std::string& name, const std::string& sprite = "") {
    nlohmann::json renderer = {{"type", "SpriteRenderer"}};
    if (!sprite.empty()) renderer["sprite"] = sprite;
    return {{"name", name}, {"components", nlohmann::json::array({renderer})}};
}

class TestCamera : public IPlayerCamera {
public:
    engine::Transform* GetTransform() override { return node.get(); }
    engine::Ref<engine::Transform> node;
};

class BillboardTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        const ExtraAssets shared = {{"title_font.font", kTitleFont}, {"title_mat.mat", R"({"shader": "Title/Text"})"}};
        auto text = [](nlohmann::json color = {1, 1, 1, 1}) {
            return nlohmann::json::array({{{"type", "TextMesh"}, {"font", "title_font"}, {"fontSize", 28}, {"color", color}},
                                          {{"type", "MeshRenderer"}, {"material", "title_mat"}}});
        };
        Bundle("prefabs/ui/title/nametitle", {{"components", text({0, 1, 0, 1})}}, shared);
        Bundle("prefabs/ui/title/guildtitle", {{"components", text()}}, shared);
        Bundle("prefabs/ui/title/scenetitle", {{"components", text()}}, shared);
        Bundle("prefabs/ui/title/dropnametitle", {{"components", text()}}, shared);
        Bundle("prefabs/ui/title/treasuretitle",
               {{"children", {{{"name", "bg"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "treasure_bg"}}}}},
                              {{"name", "value"}, {"components", text()}}}}},
               {{"title_font.font", kTitleFont}, {"title_mat.mat", R"({"shader": "Title/Text"})"},
                {"treasure_bg.sprite", R"({"name": "treasure_bg", "rect": [0, 0, 120, 60]})"}});
        Bundle("prefabs/ui/title/appellation/defaultappellation", {{"name", "defaultAppellation"}}, shared);
        Bundle("prefabs/ui/title/appellation/hero",
               {{"components", {{{"type", "SpriteRenderer"}, {"sprite", "hero_badge"}}}},
                {"children",
                 {{{"name", "Text"},
                   {"components", text()},
                   {"children", {{{"name", "Text1"}, {"components", text()}}}}}}}},
               {{"title_font.font", kTitleFont}, {"hero_badge.sprite", R"({"name": "hero_badge", "rect": [0, 0, 200, 50]})"}});
        // The picture, bar and icon templates.
        const ExtraAssets sprites = {{"leader_badge.sprite", R"({"name": "leader_badge", "rect": [0, 0, 30, 30]})"},
                                     {"bar_value.sprite", R"({"name": "bar_value", "rect": [0, 0, 100, 10]})"},
                                     {"bar_bg.sprite", R"({"name": "bar_bg", "rect": [0, 0, 100, 10]})"}};
        for (const char* t : {"achievementtitle", "tasktitle", "MonsterIcon", "vippart", "realmpart", "imagetitle"})
            Bundle(Lower(std::string("prefabs/ui/title/") + t), {{"components", SpriteObject("x")["components"]}});
        Bundle("prefabs/ui/title/leaderpart", {{"components", SpriteObject("x", "leader_badge")["components"]}}, sprites);
        const nlohmann::json bar = {{"children",
                                     {SpriteObject("bg", "bar_bg"), SpriteObject("slow", "bar_value"), SpriteObject("value", "bar_value")}}};
        for (const char* t : {"BloodTitle", "SoulTitle", "IceBlockTitle", "effectNodeTitle"})
            Bundle(Lower(std::string("prefabs/ui/title/") + t), bar, sprites);
        nlohmann::json slots = nlohmann::json::array();
        for (int i = 1; i <= buffSlots; ++i) slots.push_back(SpriteObject("buff" + std::to_string(i)));
        Bundle("prefabs/ui/title/bufftitle", {{"children", slots}});
        const nlohmann::json nameText = {{"name", "nameText"},
                                         {"components",
                                          {{{"type", "TextMesh"}, {"font", "title_font"}, {"fontSize", 28}},
                                           {{"type", "MeshRenderer"}, {"material", "title_mat"}}}}};
        Bundle("prefabs/ui/title/alliancepart", {{"children", {SpriteObject("icon"), nameText}}},
               {{"title_font.font", kTitleFont}, {"title_mat.mat", R"({"shader": "Title/Text"})"}});
        engine::Shader::Register(std::make_shared<engine::Shader>("Title/Text_main"));
        BillboardFactroy::Install();
        camera = std::make_shared<TestCamera>();
        cameraObject = engine::GameObject::Create("camera");
        camera->node = engine::Ref<engine::Transform>(cameraObject->transform());
        IPlayerCamera::Register(camera);
        NameColorHelper::ClearCache();
    }
    void TearDown() override {
        IPlayerCamera::Register(nullptr);
        engine::Shader::ClearRegistered();
        NameColorHelper::ClearCache();
        EntityTest::TearDown();
    }

    // The role's billboard widget, or null.
    static BaseBillboardWidget* WidgetOf(Actor* role) { return role ? dynamic_cast<BaseBillboardWidget*>(role->billboard()) : nullptr; }
    // A spawned entity role (billboard made and loading), named.
    EntityRole* Role(int64_t id, const std::string& name = "Hero", RoleType type = RoleType::Entity) {
        Record(id, type, kHero)->Name = name;
        EntityMgr::create(EntityMgr::Roles().GetData(id), nullptr);
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        return EntityMgr::Roles().GetRole<EntityRole>(id);
    }
    // Frames until every part of the billboard has arrived; whether they did.
    bool RunUntilArrived(BaseBillboardWidget* widget, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && widget && widget->LoadedCount() < widget->Parts().size(); ++i) Frames(1);
        return widget && widget->LoadedCount() == widget->Parts().size();
    }
    // A billboard of the class the role type picks, made for a spawned role and loaded.
    BaseBillboardWidget* MakeFor(EntityRole* role, RoleType type) {
        role->Data()->SetType(static_cast<int32_t>(type));
        BaseBillboardWidget* widget = BillboardFactroy::Create(*role);
        return widget;
    }

    int buffSlots = 5;  // the icon slots of the buff template (set before SetUp)
    std::shared_ptr<TestCamera> camera;
    engine::GameObject* cameraObject = nullptr;
};

}  // namespace noxtest
