#pragma once
// Small record ids for named-event objects and other records: unique within the process,
// never 0, from one counter. Thread-safe. Every id entry point of the system (EventUtils,
// ObjectUtils, StaticExpansion, the per-object UniqueID of BaseObject, AbsController and
// BaseData) takes its ids from here.
#include <cstdint>

class RecordIds {
public:
    // A new positive 32-bit id.
    static int32_t Next();
    // A new positive 64-bit id from the same counter.
    static int64_t NextLong();
    // A per-object id assigned on first read: slot's id, after storing a new one (Next) in
    // it when it holds 0. Never 0. The owner guards slot (one thread at a time).
    static int32_t OnFirstRead(int32_t& slot) {
        if (slot == 0) slot = Next();
        return slot;
    }
};
