#pragma once
// The four role-record pools: records handed to the scripts to fill, and taken back (reset by
// their own Dispose) when a registry, a state or a facade is done with them.
//
//   record          made up front   kept at most
//   RoleData              80            200
//   AttackData            50            300
//   BeAttackData          80            300
//   BuffStateData         10            100
//
// The pools are made on first use and live to the end of the process; Release empties them
// (at quit, through the role registries' RemoveAll) and they keep working. Main thread.
#include <memory>

#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/CacheObjectPool.h"
#include "entities/data/RoleData.h"

class DataCachePoolMgr {
public:
    // A record from the pool (not cleared), or a new one when the pool is empty.
    static std::shared_ptr<RoleData> GetCacheRoleData() { return Pools().roleData.GetObject(); }
    static std::shared_ptr<AttackData> GetCacheAttackData() { return Pools().attackData.GetObject(); }
    static std::shared_ptr<BeAttackData> GetCacheBeAttackData() { return Pools().beAttackData.GetObject(); }
    static std::shared_ptr<BuffStateData> GetCacheBuffStateData() { return Pools().buffStateData.GetObject(); }

    // Null or a record already in its pool: nothing. Otherwise the record is reset (Dispose)
    // and kept when its pool has room.
    static void RecycleRoleData(const std::shared_ptr<RoleData>& record) { recycle(Pools().roleData, record); }
    static void RecycleAttackData(const std::shared_ptr<AttackData>& record) { recycle(Pools().attackData, record); }
    static void RecycleBeAttackData(const std::shared_ptr<BeAttackData>& record) {
        recycle(Pools().beAttackData, record);
    }
    static void RecycleBuffStateData(const std::shared_ptr<BuffStateData>& record) {
        recycle(Pools().buffStateData, record);
    }

    // Empties all four pools.
    static void Release();

    struct PoolSet {
        CacheObjectPool<RoleData> roleData{80, 200};
        CacheObjectPool<AttackData> attackData{50, 300};
        CacheObjectPool<BeAttackData> beAttackData{80, 300};
        CacheObjectPool<BuffStateData> buffStateData{10, 100};
    };
    // The pools themselves (made on first use).
    static PoolSet& Pools();

private:
    template <class T>
    static void recycle(CacheObjectPool<T>& pool, const std::shared_ptr<T>& record) {
        if (!record || record->IsInCachePool()) return;
        record->Dispose();
        pool.Recycle(record);
    }
};
