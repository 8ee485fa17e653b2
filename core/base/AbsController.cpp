#include "core/base/AbsController.h"

#include "core/data/StaticExpansion.h"

int32_t AbsController::UniqueID() {
    if (_uniqueId == 0) _uniqueId = StaticExpansion::UniqueID();
    return _uniqueId;
}
