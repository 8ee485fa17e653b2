// The scene description records: the lazy model, JSON through the type description, object
// and texture references that read none once their target is gone, and the light-map helper.
#include <gtest/gtest.h>

#include "core/data/Json.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "world/scene/MapHelper.h"
#include "world/scene/SceneDataModel.h"

namespace noxtest {
namespace {

class SceneRecordsTest : public EngineTest {
protected:
    // Releasing the shared model drops its config, so the next test starts with a fresh one and
    // not with the values set here.
    void TearDown() override {
        SScene::SceneDataModel::Release();
        EngineTest::TearDown();
    }
};

TEST_F(SceneRecordsTest, TheModelHoldsAConfigThatMapsToAndFromJson) {
    SScene::SceneDataModel* model = SScene::SceneDataModel::Instance();
    EXPECT_EQ(SScene::SceneDataModel::Instance(), model);
    EXPECT_EQ(model->sceneInfo.sceneName, "");
    SScene::SceneConfig& c = model->sceneInfo;
    c.sceneName = "map_1001";
    c.environmen.needFog = true;
    c.environmen.fogEnd = 80;
    c.triggers.push_back({});
    c.triggers[0].type = SScene::MapTriggerType::EXIT;
    c.triggers[0].pos = {1, 2, 3};
    c.objs.push_back({});
    c.objs[0].prefabName = "tree";
    const std::string text = VelaJson::Json::Serialize(c);
    // The trigger type is written by its name and not as a number, so the text stays readable and
    // does not depend on the order of the enum.
    EXPECT_NE(text.find(R"("type":"EXIT")"), std::string::npos) << text;
    const auto back = VelaJson::Json::ToObject<SScene::SceneConfig>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sceneName, "map_1001");
    EXPECT_TRUE(back->environmen.needFog);
    EXPECT_FLOAT_EQ(back->environmen.fogEnd, 80);
    // Has to stop the test on a wrong size, because the next line reads the first element.
    ASSERT_EQ(back->triggers.size(), 1u);
    EXPECT_FLOAT_EQ(back->triggers[0].pos.z, 3);
    EXPECT_EQ(back->objs[0].prefabName, "tree");
    // The offset was never set, so this checks that its starting four values survive the round
    // trip without being lost or doubled.
    EXPECT_EQ(back->objs[0].offset.size(), 4u);
}

TEST_F(SceneRecordsTest, ObjectsAndTexturesReadNoneOnceGone) {
    SScene::MapNavData nav;
    engine::GameObject* obj = engine::GameObject::Create("nav");
    nav.SetObj(obj);
    EXPECT_EQ(nav.GetObj(), obj);
    // The record does not keep the object alive and is not told of its end; the getter has to
    // notice it.
    engine::Object::DestroyImmediate(obj);
    EXPECT_EQ(nav.GetObj(), nullptr);

    SScene::LightMapInfo light;
    auto far = std::make_shared<engine::Texture2D>("far", 4, 4);
    // Only the plain pointer is handed over, so the test stays the sole owner. The reset below
    // really destroys the texture, and the getter must then return null, not the old address.
    light.SetFar(far.get());
    EXPECT_EQ(light.GetFar(), far.get());
    EXPECT_EQ(light.GetNear(), nullptr);
    far.reset();
    EXPECT_EQ(light.GetFar(), nullptr);
    MapUtils::MapHelper::SetLightMaps(nullptr, 3);  // does nothing
}

}  // namespace
}  // namespace noxtest
