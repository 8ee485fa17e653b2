#pragma once
// The owner of every loaded bundle of the run, by lower-case bundle path. Nothing is reference
// counted: a sweep on a minute timer (every 10 minutes on Android, 5 on a low-quality Android
// device and on iPhone, 1 elsewhere) unloads each bundle that is not kept, not a shader or font
// bundle and not live (locked by a running load, holding named assets, or used within its live
// time), keeping the objects already taken from it, and then asks the engine to release
// unused assets. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/bundles/VelaAsset.h"

namespace VelaBundle {

class AssetCache {
public:
    // Makes the cache and starts its sweep timer; nothing while one exists.
    static void initilize();
    // The cache, or null before initilize and after Dispose.
    static AssetCache* Instance() { return instance_.get(); }
    // Removes the timer, disposes every asset (keeping taken objects) and drops the cache.
    static void Dispose();

    // The cached asset of the path (any case); null when absent or without a cache.
    static std::shared_ptr<VelaAsset> GetAsset(const std::string& path);
    // Refreshes the last use of every cached bundle among the path's recursive dependencies
    // (not the path itself).
    static void AddAssetRef(const std::string& path);
    // The sweep now.
    static void ClearUnused();

    // Called on each sweep tick before the sweep (the pool service sets its clear time).
    static void SetSweepListener(std::function<void()> listener);

    std::shared_ptr<VelaAsset> GetObject(const std::string& path) const;
    // Adds under resUrl unless that key exists (the first stays).
    void AddObject(std::shared_ptr<VelaAsset> asset);
    // Disposes and removes the path's asset.
    void ClearObject(const std::string& path, bool unloadAll);
    // Unloads every asset that may go, then releases unused engine assets; nothing when empty.
    void ClearUnusedResource();
    // Disposes every asset (keeping taken objects), empties the table, releases unused assets.
    void ClearAll();

    size_t size() const { return objects_.size(); }
    int32_t RecycleMinutes() const { return recycleTime_; }

    AssetCache();
    ~AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

private:
    void onRecycleTick(int32_t id, int32_t left);

    std::unordered_map<std::string, std::shared_ptr<VelaAsset>> objects_;
    std::vector<std::string> clearHelper_;  // sweep candidates, reused
    int32_t recycleTimer_ = -1;
    int32_t recycleTime_ = 1;  // minutes

    static std::unique_ptr<AssetCache> instance_;
    static std::function<void()> sweepListener_;
};

}  // namespace VelaBundle
