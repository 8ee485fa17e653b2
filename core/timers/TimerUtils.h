#pragma once
// The timer service's clock and id source.
//
// Now is the local wall clock in milliseconds since 1970-01-01 00:00 of the same local clock,
// as a double (engine::UIClock); it follows the engine's clock, so it is simulated in tests.
#include <cstdint>
#include <ctime>
#include <string>

namespace VelaTimer {

class TimerUtils {
public:
    // The next timer id: one sequence for every kind of timer, the first is 1. Thread-safe.
    static int32_t GetTimeId();
    // Local milliseconds since 1970-01-01 00:00. Thread-safe.
    static double GetNowTime();
    // A local date-time (fields of std::tm as they stand: tm_year since 1900, tm_mon 0-11) plus
    // milliseconds, in ms since 1970-01-01 00:00 of the same clock.
    static double GetTime(const std::tm& localTime, int32_t milliseconds = 0);
    // Now as "yyyy-MM-dd hh:mm:ss": date and time separated by a no-break space (U+00A0), hh on
    // the 12-hour clock without a marker.
    static std::string GetNowTimeStr();
    // The same format for a given local time in ms since 1970.
    static std::string FormatTime(double localMilliseconds);
};

}  // namespace VelaTimer
