#include "core/EventUtils.h"

#include "core/RecordIds.h"

int32_t EventUtils::UniqueID() { return RecordIds::Next(); }
