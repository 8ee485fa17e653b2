#include "core/AbsController.h"

#include "core/StaticExpansion.h"

int32_t AbsController::UniqueID() {
    if (_uniqueId == 0) _uniqueId = StaticExpansion::UniqueID();
    return _uniqueId;
}
