#include "platform/engine/DateText.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
}  // namespace

std::string DateText::LongDate(int32_t year, int32_t month, int32_t day) {
    using namespace std::chrono;
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return {};
    const weekday wd{sys_days{date}};
    return std::string(kDays[wd.c_encoding()]) + ", " + kMonths[month - 1] + " " + std::to_string(day) + ", " +
           std::to_string(year);
}

std::string DateText::LongDateOf(int64_t utcMilliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return LongDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace engine
