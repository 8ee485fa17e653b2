#pragma once
// Dates as the client's "en" culture writes them. Pure functions: any thread.
#include <cstdint>
#include <string>

namespace engine {

class DateText {
public:
    // The long date form, "dddd, MMMM d, yyyy": "Wednesday, December 30, 2026". month 1..12,
    // day 1..31; an impossible date gives "".
    static std::string LongDate(int32_t year, int32_t month, int32_t day);
    // The long date form of the local date at the UTC milliseconds (the device's zone).
    static std::string LongDateOf(int64_t utcMilliseconds);
};

}  // namespace engine
