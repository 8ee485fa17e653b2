#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/scene/MatColorType.h"

TEST(MatColorTypeTest, NeedsFourColours) {
    std::vector<engine::Color> three(3, engine::Color::white());
    EXPECT_THROW(VelaCommon::Utils::MatColorType("m", three), std::invalid_argument);
    three.push_back(engine::Color::red());
    VelaCommon::Utils::MatColorType m("m", three);
    EXPECT_EQ(m.color_norgb.r, 1.0f);
    EXPECT_EQ(m.color_norgb.g, 0.0f);
}
