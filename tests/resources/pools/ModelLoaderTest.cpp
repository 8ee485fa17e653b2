// Model ids in front of the pools: ModelLoader reads the model table, AssetUtils the model
// configuration; a missing row or an empty model answers false at once, a known one reaches
// the pool of the configured bundle path.
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "resources/pools/AssetUtils.h"
#include "resources/pools/ModelLoader.h"
#include "resources/tables/ModelConfig.h"
#include "resources/tables/ModelInfo.h"

namespace noxtest {
namespace {

using VelaBundle::AssetUtils;
using VelaBundle::ModelLoader;
using VelaBundle::PoolCacheMgr;

class ModelLoaderTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        Table<ModelInfo>({{"1", R"({"ID":1,"Model":"Hero"})"}, {"2", R"({"ID":2,"Model":""})"}, {"3", R"({"ID":3,"Model":"ghost"})"}});
        Table<ModelConfig>({{"hero", R"({"Id":"hero","ResPath":"Prefabs/Role/Hero","PsNum":0})"}});
        Bundle("prefabs/role/hero");
        ASSERT_TRUE(Start());
        ASSERT_TRUE(LoadTables());
    }
};

TEST_F(ModelLoaderTest, MissingRowsAndEmptyModelsAnswerFalseAtOnce) {
    struct Case {
        int32_t id;
        const char* expectedPath;
    };
    for (const Case& c : {Case{404, "404"}, Case{2, "2"}, Case{3, "ghost"}}) {
        answers.clear();
        ModelLoader::Load(c.id, Recorder("model"));
        ASSERT_EQ(answers.size(), 1u) << c.id;
        EXPECT_EQ(answers[0].path, c.expectedPath) << c.id;
        EXPECT_FALSE(answers[0].ok) << c.id;
        EXPECT_FALSE(answers[0].obj) << c.id;
    }
    answers.clear();
    AssetUtils::Load("NoSuchModel", Recorder("asset"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].path, "NoSuchModel");
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(VelaBundle::PoolTaskMgr::Instance()->TaskCount(), 0u);
}

TEST_F(ModelLoaderTest, AKnownModelIsLoadedThroughItsConfiguredPool) {
    const VelaBundle::PoolObjHandler withdrawn = Recorder("withdrawn");
    ModelLoader::Load(1, Recorder("model"));
    ModelLoader::Load(1, withdrawn);
    ModelLoader::UnLoad(1, withdrawn);
    ModelLoader::UnLoad(404, withdrawn);  // no row: nothing
    ASSERT_TRUE(RunUntilAnswers(1));
    Frames(1);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"model"}));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].path, "prefabs/role/hero");
    ASSERT_TRUE(answers[0].obj);
    EXPECT_EQ(PoolCacheMgr::GetPool("prefabs/role/hero")->UType(), VelaBundle::PoolUseType::Model);
}

}  // namespace
}  // namespace noxtest
