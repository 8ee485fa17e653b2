/*
 * Checks calendar fields turned into milliseconds, and their text on a 12-hour clock without a
 * day-half mark: hour 13 reads 01, hour 0 reads 12.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/timers/TimerUtils.h"

using namespace VelaTimer;

TEST(TimerUtilsTest, TimeTextAndLocalDateTime) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 13;
    t.tm_min = 5;
    t.tm_sec = 9;
    double ms = TimerUtils::GetTime(t, 250);
    // Equals 13:05:09.250 of that day counted as UTC.
    EXPECT_EQ(ms, 1767272709250.0);
    // The literal is split because the hex escape would otherwise take in the digits after it.
    EXPECT_EQ(TimerUtils::FormatTime(ms), "2026-01-01\xC2\xA0" "01:05:09");
    t.tm_hour = 0;
    EXPECT_EQ(TimerUtils::FormatTime(TimerUtils::GetTime(t)), "2026-01-01\xC2\xA0" "12:05:09");
}
