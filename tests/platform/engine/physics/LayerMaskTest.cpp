/*
 * Checks layer lookups in both directions, the protection of engine layers, and masks that simply
 * skip unknown names.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics/LayerMask.h"

using namespace engine;

TEST(LayerMaskTest, TableNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_FALSE(LayerMask::SetLayerName(3, "Mine"));  // engine layer
    EXPECT_TRUE(LayerMask::SetLayerName(30, "TestLayer30"));
    EXPECT_EQ(LayerMask::NameToLayer("TestLayer30"), 30);
    EXPECT_EQ(LayerMask::GetMask({"UI", "TestLayer30", "missing"}), (1 << 5) | (1 << 30));
    // The table is shared through static calls, so the name is cleared again for later tests.
    LayerMask::SetLayerName(30, "");
}
