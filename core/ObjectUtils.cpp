#include "core/ObjectUtils.h"

#include "core/RecordIds.h"

int32_t ObjectUtils::UniqueID() { return RecordIds::Next(); }
int64_t ObjectUtils::UniqueLID() { return RecordIds::NextLong(); }
