#pragma once
// One row of a table of single instances (how to create it, read it and release it) and the
// lifecycle check every row gets: null before its Initilize, one instance however often
// Initilize runs, null again after Release, a second Release harmless, and created again after
// a Release.
#include <gtest/gtest.h>

#include <functional>

namespace noxtest {

struct SingleInstance {
    const char* name;
    std::function<void()> create;
    std::function<const void*()> instance;
    std::function<void()> release;
};

inline void ExpectSingleInstanceLifecycle(const SingleInstance& s) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.instance(), nullptr);
    s.release();  // nothing to release yet
    EXPECT_EQ(s.instance(), nullptr);
    s.create();
    const void* first = s.instance();
    ASSERT_NE(first, nullptr);
    s.create();  // a second call keeps the first instance
    EXPECT_EQ(s.instance(), first);
    s.release();
    EXPECT_EQ(s.instance(), nullptr);
    s.release();
    EXPECT_EQ(s.instance(), nullptr);
    s.create();  // and it comes back
    EXPECT_NE(s.instance(), nullptr);
    s.release();
}

}  // namespace noxtest
