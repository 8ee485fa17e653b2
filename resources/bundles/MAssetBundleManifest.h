#pragma once
// The bundle dependency manifest: which bundles each bundle needs, read once at start-up from
// the manifest bundle (the manifest name + ".mainfest"), whose only asset is ManifestAssets.
// Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/bundles/ManifestAssets.h"

namespace VelaBundle {

class MAssetBundleManifest {
public:
    static constexpr const char* ManifestSuffix = ".mainfest";
    using Completion = std::function<void(MAssetBundleManifest* manifest, bool ok)>;

    // The one manifest, made on first use.
    static MAssetBundleManifest* Instance();
    // Drops the manifest and its entries. Idempotent.
    static void Release();

    // Reads the manifest bundle from the root folder (synchronously) and calls completion with
    // the result: false when the bundle does not open (logged "Manifest bundle == null path=" +
    // path), when its first asset is not ManifestAssets, or when that lists no entry.
    void Initilize(const std::string& root, const std::string& manifestName, const Completion& completion);
    // The manifest file name: the manifest name + ".mainfest", lower-cased on Android and iPhone.
    static std::string FileName(const std::string& manifestName);

    // Stores each entry's dependencies under its name (a later entry of the same name replaces
    // the earlier); false when there is none.
    bool Read(const VelaCommon::Utils::ManifestAssets& assets);
    // One entry in JSON form, {"name": ..., "Dependencies": [...]}; an entry whose name is
    // already present is ignored. False when the text is not such an entry.
    bool ReadJsonEntry(const std::string& json);

    // The dependencies stored for the bundle (not expanded); null when it has no entry.
    const std::vector<std::string>* GetDependencies(const std::string& name) const;
    // The recursive list: each dependency once, in first-seen order, followed by its own (depth
    // first); a name already collected is not expanded again, so a cycle ends. nullopt when the
    // name has no entry.
    std::optional<std::vector<std::string>> GetAllDependencies(const std::string& name) const;
    size_t size() const { return manifest_.size(); }

    void Dispose() { manifest_.clear(); }

    // Bundle name to file name; a name without an entry maps to itself.
    static std::map<std::string, std::string> _pathMapping;
    static std::string MappedName(const std::string& name);

private:
    std::unordered_map<std::string, std::vector<std::string>> manifest_;
    static std::unique_ptr<MAssetBundleManifest> instance_;
};

}  // namespace VelaBundle
