// Name colours from the scripts' texts: decimal and hexadecimal, short, long and malformed
// texts, and the one shared cache with its bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/billboard/NameColorHelper.h"

namespace {

using engine::Color;

struct ColorCase {
    const char* text;
    bool hex;
    Color want;
};

class NameColorHelperTest : public ::testing::Test {
protected:
    void SetUp() override { NameColorHelper::ClearCache(); }
    void TearDown() override { NameColorHelper::ClearCache(); }
};

TEST_F(NameColorHelperTest, ParsesDecimalAndHexadecimalTexts) {
    const std::vector<ColorCase> cases = {
        {"255,0,0,255", false, {1, 0, 0, 1}},
        {"255,0,0", false, Color::white()},                      // three pieces
        {"255,0,0,255,7", false, Color::white()},                // five pieces
        {"255,,0,0,255", false, {1, 0, 0, 1}},                   // empty pieces are dropped
        {"255,x,0,255", false, {1, 0, 0, 1}},                    // a piece that does not read: 0
        {"255,1e39,0,255", false, {1, 0, 0, 1}},                 // beyond the float range: 0, not infinite
        {" 51 ,102,0,255", false, {0.2f, 0.4f, 0, 1}},
        {"", false, Color::white()},
        {"ff,80,00,ff", true, {1, 128 / 255.0f, 0, 1}},
        {" FF , 80 ,0,ff", true, {1, 128 / 255.0f, 0, 1}},       // white space and upper case
        {"ff,80,00", true, Color::white()},                      // fewer than four
        {"ff,80,00,ff,12", true, {1, 128 / 255.0f, 0, 1}},       // more: the first four
        {"ff,zz,100,ff", true, {1, 0, 0, 1}},                    // not a hexadecimal byte: 0
    };
    for (const ColorCase& c : cases) {
        NameColorHelper::ClearCache();
        const Color got = c.hex ? NameColorHelper::GetColorByHex(c.text) : NameColorHelper::GetColor(c.text);
        EXPECT_EQ(got, c.want) << c.text << " got " << got.r << "," << got.g << "," << got.b << "," << got.a;
    }
}

TEST_F(NameColorHelperTest, BothShareOneBoundedCache) {
    EXPECT_EQ(NameColorHelper::GetColor("16,0,0,255"), Color(16 / 255.0f, 0, 0, 1));
    // Cached as decimal: the hexadecimal reading is answered from the cache.
    EXPECT_EQ(NameColorHelper::GetColorByHex("16,0,0,255"), Color(16 / 255.0f, 0, 0, 1));
    EXPECT_EQ(NameColorHelper::CacheCount(), 1u);
    NameColorHelper::GetColor("");  // not cached
    EXPECT_EQ(NameColorHelper::CacheCount(), 1u);
    for (int i = 0; i < 400; ++i) NameColorHelper::GetColor(std::to_string(i) + ",0,0,255");
    EXPECT_EQ(NameColorHelper::CacheCount(), NameColorHelper::kCacheLimit);
    // Beyond the bound a text is still parsed correctly each time.
    EXPECT_EQ(NameColorHelper::GetColor("255,255,0,255"), Color(1, 1, 0, 1));
    EXPECT_EQ(NameColorHelper::CacheCount(), NameColorHelper::kCacheLimit);
}

}  // namespace
