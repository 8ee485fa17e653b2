#include "core/timers/TimerUtils.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/engine/UIClock.h"

namespace VelaTimer {
namespace {
std::atomic<int32_t> gTimeId{0};

// Days from 1970-01-01 to the civil date (proleptic Gregorian), any year.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}
}  // namespace

int32_t TimerUtils::GetTimeId() { return gTimeId.fetch_add(1) + 1; }

double TimerUtils::GetNowTime() { return engine::UIClock::GetNowTime(); }

double TimerUtils::GetTime(const std::tm& t, int32_t milliseconds) {
    // Normalise months outside 0-11 the way mktime would.
    int64_t year = 1900 + static_cast<int64_t>(t.tm_year) + t.tm_mon / 12;
    int mon = t.tm_mon % 12;
    if (mon < 0) {
        mon += 12;
        --year;
    }
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(mon + 1), 1) + (t.tm_mday - 1);
    int64_t seconds = days * 86400 + int64_t(t.tm_hour) * 3600 + int64_t(t.tm_min) * 60 + t.tm_sec;
    return static_cast<double>(seconds) * 1000.0 + milliseconds;
}

std::string TimerUtils::FormatTime(double localMilliseconds) {
    int64_t totalSeconds = static_cast<int64_t>(std::floor(localMilliseconds / 1000.0));
    int64_t days = totalSeconds >= 0 ? totalSeconds / 86400 : (totalSeconds - 86399) / 86400;
    int64_t secOfDay = totalSeconds - days * 86400;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    int hour = static_cast<int>(secOfDay / 3600), minute = static_cast<int>(secOfDay / 60 % 60), second = static_cast<int>(secOfDay % 60);
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u\xC2\xA0%02d:%02d:%02d", static_cast<long long>(y), m, d, hour12, minute, second);
    return buf;
}

std::string TimerUtils::GetNowTimeStr() { return FormatTime(GetNowTime()); }

}  // namespace VelaTimer
