#pragma once
// Base of the configuration table rows. Every row type derives from it and is found by the
// table loader through the type description (its public fields are filled from the row's
// JSON object by field name).
#include <string>

#include "core/data/TypeRegistry.h"

class ConfBase {
    NOX_TYPE(ConfBase)
    ConfBase() = default;
    ConfBase(const ConfBase&) = default;
    ConfBase& operator=(const ConfBase&) = default;
    virtual ~ConfBase() = default;

    // The row's key as text. The base has none: throws std::logic_error.
    virtual std::string UniqueID() const;
};

NOX_DESCRIBE(ConfBase) {}
