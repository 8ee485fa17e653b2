// The atlas map and the shader map have one shape: a list of named assets, looked up by index
// and by lower-cased name. Each behaviour runs against both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/ShaderMap.h"
#include "support/EngineFixture.h"

namespace {

// Runs one typed suite against AltasMap and ShaderMap through two kind structs, each giving the
// map type, a maker for its entries and the static lookup, so the shared tests name neither map.
// The fixture fills a map by hand with a null between two named entries, and the tests look
// entries up by position, by name and by owning object. The last test takes the other way in: it
// registers the map components, builds both maps from a JSON description and checks that bad
// entries keep their slots.
struct AltasMapKind {
    static constexpr const char* kName = "AltasMap";
    using Map = AltasMap;
    static std::shared_ptr<engine::Sprite> Make(const std::string& name) { return std::make_shared<engine::Sprite>(name); }
    static Map* Get(engine::GameObject* obj) { return AltasMap::GetAltasMap(obj); }
};

struct ShaderMapKind {
    static constexpr const char* kName = "ShaderMap";
    using Map = ShaderMap;
    static std::shared_ptr<engine::Shader> Make(const std::string& name) { return std::make_shared<engine::Shader>(name); }
    static Map* Get(engine::GameObject* obj) { return ShaderMap::GetShaderMap(obj); }
};

template <class Kind>
class NamedMapTest : public noxtest::EngineTest {
protected:
    // Entries "Icon_A", null, "icon_b" on a map named "common".
    typename Kind::Map* MakeMap() {
        auto* map = engine::GameObject::Create("atlas")->template AddComponent<typename Kind::Map>();
        map->AltasName = "common";
        // The null sits in the middle on purpose: a map that dropped nulls would move "icon_b"
        // from index 2 to 1, and the index checks would fail.
        map->Sprites = {Kind::Make("Icon_A"), nullptr, Kind::Make("icon_b")};
        return map;
    }
};

struct KindName {
    template <class Kind>
    static std::string GetName(int) {
        // GoogleTest puts this name into the suite name, as in "NamedMapTest/AltasMap", in place
        // of the type's number.
        return Kind::kName;
    }
};
using Kinds = ::testing::Types<AltasMapKind, ShaderMapKind>;
TYPED_TEST_SUITE(NamedMapTest, Kinds, KindName);

TYPED_TEST(NamedMapTest, ByIndexInsideTheListOnly) {
    auto* map = this->MakeMap();
    EXPECT_EQ(map->GetSprite(0), map->Sprites[0]);
    EXPECT_EQ(map->GetSprite(2), map->Sprites[2]);
    // Index 1 is in range but holds the null entry; 3 equals the list size, the first position
    // past the end. The negative values must be refused before they are used as an offset.
    for (int32_t index : {-1, 1, 3, 1000, INT32_MIN}) EXPECT_EQ(map->GetSprite(index), nullptr) << index;
}

TYPED_TEST(NamedMapTest, ByLowerCasedNameOnly) {
    auto* map = this->MakeMap();
    EXPECT_EQ(map->GetSprite(std::string("icon_a")), map->Sprites[0]);  // the index is built on first use
    EXPECT_EQ(map->GetSprite(std::string("icon_b")), map->Sprites[2]);
    // Only the stored names are lower-cased, not the id asked for: "Icon_A" misses although entry
    // 0 was made with exactly that name. The empty id shows that the null entry is not filed under
    // an empty name.
    for (const char* id : {"Icon_A", "ICON_B", "icon_c", ""}) EXPECT_EQ(map->GetSprite(std::string(id)), nullptr) << id;
    EXPECT_EQ(map->GetAltasName(), "common");
}

TYPED_TEST(NamedMapTest, TwoEntriesOfOneNameKeepTheFirstAndWarn) {
    auto* map = this->MakeMap();
    // "ICON_a" lower-cases to "icon_a", the key entry 0 already holds, so the clash appears only
    // after lower-casing.
    map->Sprites.push_back(TypeParam::Make("ICON_a"));
    map->Initlize();
    EXPECT_EQ(map->GetSprite(std::string("icon_a")), map->Sprites[0]);
    // The later entry loses only its name; its position still reaches it.
    EXPECT_EQ(map->GetSprite(3), map->Sprites[3]);
    EXPECT_TRUE(this->HasLog(engine::LogType::Warning, "'common': entry 3 is named 'icon_a' like entry 0"));
}

TYPED_TEST(NamedMapTest, FoundOnItsObjectOnly) {
    auto* map = this->MakeMap();
    EXPECT_EQ(TypeParam::Get(map->gameObject()), map);
    EXPECT_EQ(TypeParam::Get(engine::GameObject::Create("plain")), nullptr);
    EXPECT_EQ(TypeParam::Get(nullptr), nullptr);
}

using MapDescriptionTest = noxtest::EngineTest;

TEST_F(MapDescriptionTest, MapsBuiltFromABundleRootDescriptionKeepEntryPositions) {
    // Comes before Build, which has to turn the "type" strings into map components.
    RegisterMapComponents();
    auto description = engine::json::Parse(R"({"name":"bundle","components":[
        {"type":"AltasMap","AltasName":"icons","Sprites":[{"name":"Gold","rect":[0,0,32,32],"uv":[0,0,0.5,0.5]},null,
                                                            {"rect":[1,2,3,4]},{"name":"gem"}]},
        {"type":"ShaderMap","AltasName":"ui","Sprites":["Rhom Shaders/UI/OutlineEx",7,"Plain"]}]})");
    ASSERT_TRUE(description);
    engine::GameObject* root = engine::PrefabBuilder::Build(*description);
    ASSERT_NE(root, nullptr);

    AltasMap* atlas = AltasMap::GetAltasMap(root);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetAltasName(), "icons");
    // The null and the nameless sprite both count, so "gem" stays at index 3 instead of sliding to
    // 1.
    ASSERT_EQ(atlas->Sprites.size(), 4u);
    auto gold = atlas->GetSprite(std::string("gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->uv(), engine::Rect(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(atlas->GetSprite(2), nullptr);  // the nameless entry is logged and left empty
    EXPECT_EQ(atlas->GetSprite(std::string("gem")), atlas->GetSprite(3));

    ShaderMap* shaders = ShaderMap::GetShaderMap(root);
    ASSERT_NE(shaders, nullptr);
    EXPECT_EQ(shaders->GetSprite(1), nullptr);
    ASSERT_NE(shaders->GetSprite(std::string("rhom shaders/ui/outlineex")), nullptr);
    EXPECT_EQ(shaders->GetSprite(std::string("plain")), shaders->GetSprite(2));
    // One error for the nameless sprite and one for the number 7 in the shader list; the explicit
    // null is accepted silently.
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
}

}  // namespace
