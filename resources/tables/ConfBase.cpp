#include "resources/tables/ConfBase.h"

#include <stdexcept>

std::string ConfBase::UniqueID() const { throw std::logic_error("ConfBase.UniqueID is not implemented"); }
