#include "core/base/AbsController.h"

#include "core/data/StaticExpansion.h"

int32_t AbsController::UniqueID() {
    if (uniqueId_ == 0) uniqueId_ = StaticExpansion::UniqueID();
    return uniqueId_;
}
