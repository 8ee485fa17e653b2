// The engine's log and its listeners.
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/EngineFixture.h"

namespace {

// Inherits the engine fixture for its log list, which a listener of the fixture's own fills.
class LogTest : public noxtest::EngineTest {};

TEST_F(LogTest, AThrowingListenerIsReportedOnStandardErrorAndTheOthersStillHearTheEntry) {
    int later = 0;
    // The returned id is needed to remove the listener and also appears in the error text checked
    // at the end.
    const int64_t thrower = engine::Debug::AddListener([](const engine::LogEntry&) { throw std::runtime_error("listener broke"); });
    const int64_t counter = engine::Debug::AddListener([&](const engine::LogEntry& e) { later += e.message == "hello"; });
    testing::internal::CaptureStderr();
    engine::Debug::Log("hello");
    const std::string err = testing::internal::GetCapturedStderr();
    engine::Debug::RemoveListener(thrower);
    // This listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine::Debug::RemoveListener(counter);
    EXPECT_EQ(later, 1);
    ASSERT_EQ(log.size(), 1u);  // the fixture's listener heard it once: the failure was not logged again
    EXPECT_EQ(log[0].message, "hello");
    EXPECT_NE(err.find("log listener " + std::to_string(thrower) + " error=listener broke"), std::string::npos) << err;
}

}  // namespace
