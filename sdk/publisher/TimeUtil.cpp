#include "sdk/publisher/TimeUtil.h"

#include "platform/engine/Time.h"

namespace Quillon {

int64_t TimeUtil::CurrentTimeMillis() { return engine::Time::WallClockMilliseconds(); }

}  // namespace Quillon
