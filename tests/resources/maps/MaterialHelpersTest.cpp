// The shared materials of the rich-text quads and the outline: loaded on first use from the
// packaged resources, kept once loaded, tried again while missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Resources.h"
#include "resources/maps/ImageShaderHelper.h"
#include "resources/maps/RichTextMatHelper.h"
#include "resources/maps/VelaOutLine.h"
#include "support/EngineFixture.h"

namespace {

// Writes and deletes material files under the test's own package folder to see when the helpers
// read the disk and when they answer from memory. The helpers keep loaded materials in static
// state that outlives a test, so TearDown releases both before the engine goes down; a material
// left over would break the next test's checks for a missing one. A derived fixture runs the same
// helpers on the demo package.
class MaterialHelpersTest : public noxtest::EngineTest {
protected:
    void TearDown() override {
        RichTextMatHelper::Release();
        ImageShaderHelper::Release();
        EngineTest::TearDown();
    }
    // Takes the name without its extension and writes a JSON object with one field, such as
    // {"shader": "Quad"}. The shader name goes in unescaped, so it must not hold quotes or
    // backslashes. The temporary stream closes at the end of its statement, so the file is
    // complete before a caller loads it.
    void PutMaterial(const std::string& name, const std::string& shader) {
        auto path = root / "package" / "Resources" / "mats" / (name + ".mat");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"shader": ")" << shader << R"("})";
    }
    // Unlike PutMaterial, this needs the extension in the name.
    void Remove(const std::string& file) { std::filesystem::remove(root / "package" / "Resources" / "mats" / file); }
};

TEST_F(MaterialHelpersTest, QuadMaterialsLoadWhenMissingAndAreKeptOnceLoaded) {
    EXPECT_EQ(RichTextMatHelper::QuadMat(), nullptr);
    EXPECT_EQ(RichTextMatHelper::StaticQuadMat(), nullptr);
    PutMaterial("QuadMat", "Quad");
    // Same base name but a .txt file: it must not be taken for the material, so the getter still
    // answers null below.
    std::ofstream(root / "package" / "Resources" / "mats" / "staticQuadMat.txt") << "not a material";
    auto quad = RichTextMatHelper::QuadMat();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->shaderName(), "Quad");
    EXPECT_EQ(RichTextMatHelper::StaticQuadMat(), nullptr);
    PutMaterial("staticQuadMat", "StaticQuad");
    auto staticQuad = RichTextMatHelper::StaticQuadMat();
    ASSERT_NE(staticQuad, nullptr);
    EXPECT_EQ(staticQuad->shaderName(), "StaticQuad");
    // With the files gone a fresh load would fail, so getting the same pointers again proves they
    // were kept.
    Remove("QuadMat.mat");
    Remove("staticQuadMat.mat");
    EXPECT_EQ(RichTextMatHelper::QuadMat(), quad);
    EXPECT_EQ(RichTextMatHelper::StaticQuadMat(), staticQuad);
}

TEST_F(MaterialHelpersTest, OutlineMaterialMissingIsLoggedOnEveryCallUntilItLoads) {
    EXPECT_EQ(ImageShaderHelper::GetOutlineMaterial(), nullptr);
    EXPECT_EQ(ImageShaderHelper::GetOutlineMaterial(), nullptr);
    // Two calls, two errors: a failed load is not remembered. It is an ASSERT because the next
    // line reads log[0].
    ASSERT_EQ(CountLog(engine::LogType::Error), 2);
    EXPECT_EQ(log[0].message, "没有找到材质OutlineMat.mat");
    PutMaterial("OutlineMat", VelaOutLine::kOutlineShader);
    auto outline = ImageShaderHelper::GetOutlineMaterial();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->shaderName(), VelaOutLine::kOutlineShader);
    Remove("OutlineMat.mat");
    EXPECT_EQ(ImageShaderHelper::GetOutlineMaterial(), outline);
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
}

// The demo package carries the three materials (the package build copies demo/Resources).
class DemoMaterialsTest : public MaterialHelpersTest {
protected:
    // Replaces the package folder under root, so files from PutMaterial would not be seen here.
    void Customize(engine::EngineOptions& options) override { options.packageDir = NOX_SOURCE_DIR "/demo"; }
};

TEST_F(DemoMaterialsTest, AllThreeLoad) {
    ASSERT_NE(RichTextMatHelper::QuadMat(), nullptr);
    ASSERT_NE(RichTextMatHelper::StaticQuadMat(), nullptr);
    auto outline = ImageShaderHelper::GetOutlineMaterial();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->shaderName(), VelaOutLine::kOutlineShader);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
