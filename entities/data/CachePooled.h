#pragma once
// The mark a record carries while it sits idle in a CacheObjectPool: set by Recycle, cleared
// when GetObject hands it out or Release lets it go. It makes the pool's "already on the
// stack" test O(1). Only the pool touches it.
template <class T>
class CacheObjectPool;

class CachePooled {
public:
    bool IsInCachePool() const { return inCachePool_; }

protected:
    CachePooled() = default;
    // A copy is a new record: it is in no pool.
    CachePooled(const CachePooled&) {}
    CachePooled& operator=(const CachePooled&) { return *this; }
    ~CachePooled() = default;

private:
    template <class T>
    friend class CacheObjectPool;
    bool inCachePool_ = false;
};
