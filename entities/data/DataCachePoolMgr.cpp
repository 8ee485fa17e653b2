/*
 * The single pool set is a function-local static, so even static initializers elsewhere can use
 * it.
 */
#include "entities/data/DataCachePoolMgr.h"

DataCachePoolMgr::PoolSet& DataCachePoolMgr::Pools() {
    static PoolSet pools;
    return pools;
}

void DataCachePoolMgr::Release() {
    PoolSet& pools = Pools();
    pools.roleData.Release();
    pools.attackData.Release();
    pools.beAttackData.Release();
    pools.buffStateData.Release();
}
