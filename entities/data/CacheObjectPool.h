#pragma once
// A small stack pool of shared records with objects made up front and a bound on what it
// keeps idle.
//
// Records are shared (Lua, registries, queue entries and states may all hold one), so the
// pool never frees a record: giving one back pushes the pool's own reference, and a record
// the pool cannot keep is simply not referenced by it. Two rules keep a record from being
// idle and in use at once:
//   - the in-pool mark (CachePooled) makes a second return of the same record a no-op, O(1);
//   - GetObject hands out only a record the pool alone holds: one that someone else still
//     references (a holder that gave it back and kept it) is let go instead of being handed
//     to a second user.
// T: a class derived from CachePooled with a public no-argument constructor. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "entities/data/CachePooled.h"

template <class T>
class CacheObjectPool {
public:
    // maxSize idle records at most; initSize made now (no more than maxSize).
    CacheObjectPool(int32_t initSize, int32_t maxSize) : maxSize_(maxSize > 0 ? maxSize : 0) {
        const int32_t made = initSize < maxSize_ ? initSize : maxSize_;
        objs_.reserve(static_cast<size_t>(maxSize_));
        for (int32_t i = 0; i < made; ++i) Recycle(std::make_shared<T>());
    }
    CacheObjectPool(const CacheObjectPool&) = delete;
    CacheObjectPool& operator=(const CacheObjectPool&) = delete;
    ~CacheObjectPool() { Release(); }

    // The most recently given-back record, or a new one when none is idle. Not cleared.
    std::shared_ptr<T> GetObject() {
        while (!objs_.empty()) {
            std::shared_ptr<T> top = std::move(objs_.back());
            objs_.pop_back();
            top->inCachePool_ = false;
            if (top.use_count() == 1) return top;
        }
        return std::make_shared<T>();
    }

    // Keeps the record idle when there is room. Null, a record already idle here, or a full
    // pool: nothing (the record lives on with its other holders). Returns whether it was kept.
    bool Recycle(const std::shared_ptr<T>& obj) {
        if (!obj || obj->inCachePool_) return false;
        if (static_cast<int32_t>(objs_.size()) >= maxSize_) return false;
        obj->inCachePool_ = true;
        objs_.push_back(obj);
        return true;
    }

    // Lets go of every idle record; later GetObject calls make new ones.
    void Release() {
        for (const std::shared_ptr<T>& obj : objs_) obj->inCachePool_ = false;
        objs_.clear();
    }

    size_t Count() const { return objs_.size(); }
    int32_t MaxSize() const { return maxSize_; }

private:
    std::vector<std::shared_ptr<T>> objs_;
    int32_t maxSize_;
};
