/*
 * Passes on the engine's wall-clock time in milliseconds, unchanged and uncached.
 */
#include "entities/navigation/NavmeshUtils.h"

#include "platform/engine/Time.h"

int64_t NavmeshUtils::GetTimeStamp() { return engine::Time::WallClockMilliseconds(); }
