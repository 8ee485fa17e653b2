/*
 * Checks that a BaseObject's id is non-zero, stable between calls and distinct per object.
 */
#include <gtest/gtest.h>

#include "core/events/BaseObject.h"

using namespace VelaEvent;

TEST(BaseObjectTest, IdIsFixedAndNonZero) {
    BaseObject a, b;
    int32_t id = a.UniqueID();
    EXPECT_NE(id, 0);
    EXPECT_EQ(a.UniqueID(), id);
    EXPECT_NE(b.UniqueID(), id);
}
