/*
 * Checks that generated ids are positive and that two in a row differ.
 */
#include <gtest/gtest.h>

#include "core/base/ObjectUtils.h"

TEST(ObjectUtilsTest, UniqueIdsArePositiveAndDistinct) {
    int32_t a = ObjectUtils::UniqueID(), b = ObjectUtils::UniqueID();
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_GT(ObjectUtils::UniqueLID(), 0);
}
