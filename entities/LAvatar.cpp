/*
 * Ties a SyncHelper cache entry to the avatar's life by id.
 */
#include "entities/LAvatar.h"

#include "entities/move/SyncHelper.h"

void LAvatar::Dispose() {
    if (isDispose_) return;
    SyncHelper::RemoveCache(id_);
    NetAvatar::Dispose();
}
