#include "core/base/ObjectUtils.h"

#include "core/base/RecordIds.h"

int32_t ObjectUtils::UniqueID() { return RecordIds::Next(); }
int64_t ObjectUtils::UniqueLID() { return RecordIds::NextLong(); }
