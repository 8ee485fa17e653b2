#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

namespace {

class ResourcesTest : public noxtest::EngineTest {
protected:
    void Put(const std::string& relative, const std::string& text) {
        auto path = root / "package" / "Resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    Put("Cfg/CoreCfg.json", R"({"a":1})");
    auto asset = engine::Resources::Load("Cfg/CoreCfg");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), R"({"a":1})");
    EXPECT_EQ(asset->name(), "Cfg/CoreCfg");
    engine::Resources::UnloadAsset(asset);
    EXPECT_FALSE(asset);
}

TEST_F(ResourcesTest, TextExtensionsTriedInOrder) {
    Put("x.json", "json");
    Put("x.txt", "txt");
    Put("y.bytes", "bytes");
    EXPECT_EQ(engine::Resources::Load("x")->text(), "txt");
    EXPECT_EQ(engine::Resources::Load("y")->text(), "bytes");
}

TEST_F(ResourcesTest, MissingOrOutsidePathsLoadNothing) {
    Put("a/b.txt", "inside");
    std::ofstream(root / "package" / "secret.txt") << "outside";
    for (const char* path : {"a/missing", "", "../secret", "a/../../secret", "/etc/hostname", "a//b", "a/./b",
                             "a\\b", "C:/x"})
        EXPECT_FALSE(engine::Resources::Load(path)) << path;
    EXPECT_TRUE(engine::Resources::Load("a/b"));
}

}  // namespace
