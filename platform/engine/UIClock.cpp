#include "platform/engine/UIClock.h"

#include <ctime>

#include "platform/engine/Time.h"

namespace engine {

int64_t UIClock::LocalOffsetMilliseconds(int64_t utcMilliseconds) {
    // Zone offsets change on whole minutes at most; keep the last answer per thread and
    // minute, so readers that call this several times a frame do not redo the zone lookup.
    thread_local int64_t cachedMinute = INT64_MIN;
    thread_local int64_t cachedOffset = 0;
    int64_t minute = utcMilliseconds >= 0 ? utcMilliseconds / 60000 : (utcMilliseconds - 59999) / 60000;
    if (minute != cachedMinute) {
        std::time_t seconds = static_cast<std::time_t>(minute * 60);
        std::tm local{};
        localtime_r(&seconds, &local);
        cachedOffset = static_cast<int64_t>(local.tm_gmtoff) * 1000;
        cachedMinute = minute;
    }
    return cachedOffset;
}

double UIClock::GetNowTime() {
    int64_t utc = Time::WallClockMilliseconds();
    return static_cast<double>(utc + LocalOffsetMilliseconds(utc));
}

}  // namespace engine
