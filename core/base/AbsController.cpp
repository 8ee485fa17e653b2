#include "core/base/AbsController.h"

#include "core/base/RecordIds.h"

int32_t AbsController::UniqueID() { return RecordIds::OnFirstRead(uniqueId_); }
