// The server clock's tick thread: zero until the clock exists, ticks in steps of the interval,
// and stops and joins at release.
#include <chrono>

#include "support/GameSideFixture.h"
#include "support/Poll.h"

namespace noxtest {
namespace {

class AppClockThreads : public GameSideTest {
protected:
    // Waits (bounded) for the tick thread to move the clock past t.
    static bool AdvancesPast(int64_t t) {
        return PollUntil([t] { return AppClock::GetTime() > t; }, {}, std::chrono::seconds(5));
    }
};

TEST_F(AppClockThreads, TheClockReadsZeroUntilItExistsAndTicksInStepsOfTheInterval) {
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::InitilizeServerTime(1000);  // no clock yet: logged, ignored
    EXPECT_EQ(AppClock::GetTime(), 0);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "AppClock: server time 1000 before the clock was initialised"));

    AppClock::Initilize();
    EXPECT_FALSE(AppClock::IsTicking());
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::InitilizeServerTime(1000);
    EXPECT_TRUE(AppClock::IsTicking());
    ASSERT_TRUE(AdvancesPast(1000));
    EXPECT_EQ(AppClock::GetTime() % 100, 0);

    AppClock::InitilizeServerTime(5000);  // only sets the time; the one thread goes on
    int64_t t = AppClock::GetTime();
    EXPECT_GE(t, 5000);
    EXPECT_EQ(t % 100, 0);
    EXPECT_TRUE(AppClock::IsTicking());

    AppClock::Release();  // stops and joins the thread
    EXPECT_FALSE(AppClock::IsTicking());
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::Release();
}

}  // namespace
}  // namespace noxtest
