#pragma once
// Writes bundle files in the form AssetBundle reads (see AssetBundle.h): the index entry, then
// one entry per asset at "assets/<asset name>", deflated, with a fixed time stamp so that the
// same input gives the same bytes. Used by nox-bundle and by tests. Any thread (one builder
// per thread).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetType.h"

namespace engine {

class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string bundleName) : name_(std::move(bundleName)) {}

    void AddDependency(std::string bundleName) { dependencies_.push_back(std::move(bundleName)); }
    // Adds an asset; its name is lower-cased (ASCII). False, with the reason in error, when the
    // name is not a safe relative name (AssetBundleIndex::IsSafeName) or is already added.
    bool Add(const std::string& assetName, AssetType type, std::vector<uint8_t> bytes, std::string& error);
    size_t assetCount() const { return assets_.size(); }

    // The bundle file's bytes; nullopt, with the reason in error, when libzip fails.
    [[nodiscard]] std::optional<std::vector<uint8_t>> Build(std::string& error) const;
    // Build, written to path (parent folders made). False with the reason in error.
    [[nodiscard]] bool WriteFile(const std::string& path, std::string& error) const;

private:
    struct Asset {
        std::string name;
        AssetType type;
        std::vector<uint8_t> bytes;
    };
    std::string name_;
    std::vector<std::string> dependencies_;
    std::vector<Asset> assets_;
};

}  // namespace engine
