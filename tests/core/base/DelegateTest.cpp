/*
 * Checks when two delegates compare equal, which ones test as empty, and how a delegate bound to a
 * shared object behaves once that object is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/base/Delegate.h"

TEST(DelegateTest, IdentityFollowsOwnerAndMethod) {
    struct Plain {
        int n = 0;
        void Hit(int) { ++n; }
        void Other(int) {}
    } a, b;
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::Bind(&a, &Plain::Hit), D::Bind(&a, &Plain::Hit));
    EXPECT_NE(D::Bind(&a, &Plain::Hit), D::Bind(&b, &Plain::Hit));
    EXPECT_NE(D::Bind(&a, &Plain::Hit), D::Bind(&a, &Plain::Other));
    D lambda([](int) {});
    D copy = lambda;
    EXPECT_EQ(copy, lambda);
    EXPECT_NE(D([](int) {}), D([](int) {}));
    EXPECT_FALSE(D());
    EXPECT_FALSE(D(std::function<void(int)>()));

    auto shared = std::make_shared<Plain>();
    D bound = D::Bind(shared, &Plain::Hit);
    EXPECT_TRUE(bound.Invoke(1));
    EXPECT_EQ(shared->n, 1);
    // bound does not keep its target alive: shared was the sole owner, so this destroys the Plain.
    shared.reset();
    EXPECT_TRUE(bound.IsTargetDestroyed());
    EXPECT_FALSE(bound.Invoke(1));
}
