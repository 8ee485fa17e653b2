// The shader property id cache: no id for an empty name, the engine's id for every other name,
// the same id every time, and different names apart.
#include <gtest/gtest.h>

#include "platform/engine/render/Shader.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

namespace noxtest {
namespace {

TEST(ShaderPropertyHelprTest, NamesKeepTheEnginesIdAndAnEmptyNameHasNone) {
    EXPECT_EQ(ShaderPropertyHelpr::getPropertyId(""), -1);
    const int32_t color = ShaderPropertyHelpr::getPropertyId("_PartsColor");
    EXPECT_GT(color, 0);
    EXPECT_EQ(color, engine::Shader::PropertyToID("_PartsColor"));
    const size_t cached = ShaderPropertyHelpr::cachedCount();
    EXPECT_EQ(ShaderPropertyHelpr::getPropertyId("_PartsColor"), color);
    EXPECT_EQ(ShaderPropertyHelpr::cachedCount(), cached);
    const int32_t texture = ShaderPropertyHelpr::getPropertyId("_PartsMainTex");
    EXPECT_NE(texture, color);
    EXPECT_EQ(engine::Shader::PropertyName(texture), "_PartsMainTex");
    EXPECT_EQ(ShaderPropertyHelpr::getPropertyId(""), -1);
}

}  // namespace
}  // namespace noxtest
