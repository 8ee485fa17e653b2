/*
 * Takes the id from RecordIds, with uniqueId_ as its storage.
 */
#include "core/events/BaseObject.h"

#include "core/base/RecordIds.h"

namespace VelaEvent {

int32_t BaseObject::UniqueID() { return RecordIds::OnFirstRead(uniqueId_); }

}  // namespace VelaEvent
