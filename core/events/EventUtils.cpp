/*
 * Passes each request to the shared RecordIds counter.
 */
#include "core/events/EventUtils.h"

#include "core/base/RecordIds.h"

int32_t EventUtils::UniqueID() { return RecordIds::Next(); }
