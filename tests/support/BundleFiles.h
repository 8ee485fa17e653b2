#pragma once
// Bundle files for tests, written with the engine's bundle builder: a bundle with one prefab
// (and extra assets), a bundle of one non-prefab asset, and the manifest bundle "res.mainfest".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetBundleBuilder.h"

namespace noxtest {

using ExtraAssets = std::vector<std::pair<std::string, std::string>>;

inline std::vector<uint8_t> BytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Adds "<bundle>/<assetName>" typed by its extension.
inline void AddAsset(engine::AssetBundleBuilder& builder, const std::string& bundle, const std::string& assetName,
                     const std::string& body) {
    std::string error;
    const std::string ext = assetName.substr(assetName.rfind('.'));
    ASSERT_TRUE(builder.Add(bundle + "/" + assetName, engine::AssetTypeForExtension(ext), BytesOf(body), error)) << error;
}

// folder/name: a bundle whose first asset is a prefab of the description (its root named after
// the bundle's last part unless the description names it), then the extra assets.
inline void WriteBundle(const std::filesystem::path& folder, const std::string& name,
                        nlohmann::json prefab = nlohmann::json::object(), const ExtraAssets& extra = {}) {
    engine::AssetBundleBuilder builder(name);
    const std::string shortName = name.substr(name.rfind('/') + 1);
    if (!prefab.contains("name")) prefab["name"] = shortName;
    AddAsset(builder, name, shortName + ".prefab", prefab.dump());
    for (const auto& [assetName, body] : extra) AddAsset(builder, name, assetName, body);
    std::string error;
    ASSERT_TRUE(builder.WriteFile((folder / name).string(), error)) << error;
}

// folder/name: a bundle whose only asset is the given one (its main object is that asset).
inline void WriteAssetBundle(const std::filesystem::path& folder, const std::string& name, const std::string& assetName,
                             const std::string& body) {
    engine::AssetBundleBuilder builder(name);
    AddAsset(builder, name, assetName, body);
    std::string error;
    ASSERT_TRUE(builder.WriteFile((folder / name).string(), error)) << error;
}

// folder/res.mainfest: the manifest bundle listing each bundle with its dependencies.
inline void WriteManifest(const std::filesystem::path& folder, const std::map<std::string, std::vector<std::string>>& entries) {
    nlohmann::json infos = nlohmann::json::array();
    for (const auto& [name, deps] : entries) infos.push_back({{"name", name}, {"Dependencies", deps}});
    const std::string text = nlohmann::json{{"type", "ManifestAssets"}, {"data", {{"Infos", infos}}}}.dump();
    engine::AssetBundleBuilder builder("res.mainfest");
    std::string error;
    ASSERT_TRUE(builder.Add("res.asset", engine::AssetType::DataAsset, BytesOf(text), error)) << error;
    ASSERT_TRUE(builder.WriteFile((folder / "res.mainfest").string(), error)) << error;
}

}  // namespace noxtest
