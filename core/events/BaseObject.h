#pragma once
// Base of plain (non-scene) objects that carry their own table of named events (EventTable:
// AddListener, RemoveListener, Remove, Dispatch with the caller's arguments unchanged).
// Main thread, except Dispatch, which any thread may call.
#include <cstdint>

#include "core/events/EventTable.h"

namespace VelaEvent {

class BaseObject : public EventTable {
public:
    // Assigned the first time it is read, then fixed; never 0.
    virtual int32_t UniqueID();

private:
    int32_t uniqueId_ = 0;
};

}  // namespace VelaEvent
