#pragma once
// The records of bundle requests: one request (LoaderItem) with its handlers and the bundles it
// needs (LoaderResources), and the handler types of the loader.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Delegate.h"

namespace VelaBundle {

class VelaAsset;

// Carried to the tasks; changes nothing in the load.
enum class LoadType : int32_t { WWW = 0, DownloadOrCache = 1 };

// A request's completion: (bundle path, the cached asset, or null when the bundle failed).
using CompleteHandler = Delegate<void(const std::string& path, std::shared_ptr<VelaAsset> asset)>;
// A request's progress: (url, resources done, resources in all).
using ProgressHandler = Delegate<void(const std::string& url, int32_t done, int32_t total)>;
// Kept with a request; never called (a failed bundle completes without an asset).
using FailHandler = Delegate<void(const std::string& reason)>;

struct LoaderResources {
    std::string RelativePath;
    bool operator==(const LoaderResources& other) const { return RelativePath == other.RelativePath; }
};

struct LoaderItem {
    std::string Path;  // lower-cased bundle path
    LoadType Type = LoadType::WWW;
    bool IsAsync = true;
    bool IsBuildIn = false;
    bool IsPriority = false;
    CompleteHandler Complete;
    ProgressHandler Progress;
    FailHandler Fail;
    int32_t ResourceCurrentCount = 0;
    int32_t ResourceTotal = 0;
    std::vector<LoaderResources> resources;
};

}  // namespace VelaBundle
