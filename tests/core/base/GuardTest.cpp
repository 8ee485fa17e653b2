// The one guard around callbacks: what it returns, the two message forms, where the entry
// says it came from, and a guard on a worker thread.
#include "core/base/Guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/EngineFixture.h"

namespace {

class GuardTest : public noxtest::EngineTest {};

TEST_F(GuardTest, ACallbackThatReturnsRunsOnceAndLogsNothing) {
    int calls = 0;
    EXPECT_TRUE(Guard::Run("Quiet", [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(GuardTest, WhatACallbackThrowsIsLoggedOnceInOneOfTwoForms) {
    struct NotAnException {};
    struct Case {
        std::function<void()> body;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("boom"); }, "Timer Call error=boom"},
        {[] { throw std::out_of_range("index 9 past 3"); }, "Timer Call error=index 9 past 3"},
        {[] { throw std::runtime_error(""); }, "Timer Call error="},
        {[] { throw 42; }, "Timer Call error=unknown exception"},
        {[] { throw NotAnException(); }, "Timer Call error=unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        EXPECT_FALSE(Guard::Run("Timer Call error=", c.body));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, engine::LogType::Error);
        EXPECT_EQ(log[0].message, c.message);
        // The stack text names the caller of Run, not the guard.
        EXPECT_NE(log[0].stackTrace.find("GuardTest.cpp"), std::string::npos) << log[0].stackTrace;
    }
}

TEST_F(GuardTest, MessageIsTheTextRunLogs) {
    EXPECT_EQ(Guard::Message("CheckComplete error=", "boom"), "CheckComplete error=boom");
    EXPECT_EQ(Guard::Message("CheckComplete error=", nullptr), "CheckComplete error=unknown exception");
    EXPECT_EQ(Guard::Message("Navmesh Error - ", "no mesh"), "Navmesh Error - no mesh");
}

TEST_F(GuardTest, OnAWorkerThreadTheEntryReachesTheListenersOnTheMainThread) {
    bool ran = true;
    std::thread([&] { ran = Guard::Run("Worker pass error=", [] { throw std::runtime_error("lost"); }); }).join();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.empty());  // queued for the main thread
    Frames(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "Worker pass error=lost");
}

}  // namespace
