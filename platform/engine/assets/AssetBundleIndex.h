#pragma once
// The index of an asset bundle: the bundle's name, the names it depends on, and each asset's
// name, type and archive entry. It is the zip entry "bundle-index.json" of a bundle file (see
// AssetBundle.h for the whole format):
//
//   {"format": 1, "name": "prefabs/role/role_1001", "dependencies": ["mats/role_mat"],
//    "assets": [{"name": "prefabs/role/role_1001/role_1001.prefab", "type": "Prefab",
//                "entry": "assets/prefabs/role/role_1001/role_1001.prefab"}]}
//
// Names come from outside the program, so Parse checks every one before anything trusts it:
// an asset name or entry that is empty, absolute ("/x", "\x", "C:x"), holds a ".." part or a
// NUL is refused, as are an unknown type, a name listed twice, more than kMaxAssets assets and
// any other format. Asset names are lower-cased (ASCII) as they are read. Pure: any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/AssetType.h"

namespace engine {

struct AssetBundleEntry {
    std::string name;   // lower-case asset path, unique in the bundle
    AssetType type = AssetType::Text;
    std::string entry;  // the zip entry holding the asset's bytes
};

struct AssetBundleIndex {
    static constexpr const char* kEntryName = "bundle-index.json";
    static constexpr int64_t kFormat = 1;
    static constexpr size_t kMaxIndexBytes = size_t{4} << 20;
    static constexpr size_t kMaxAssets = 65536;

    std::string name;
    std::vector<std::string> dependencies;
    std::vector<AssetBundleEntry> assets;

    // The index in text; nullopt, with what is wrong (and which asset) in error, when it is not
    // a valid index.
    [[nodiscard]] static std::optional<AssetBundleIndex> Parse(std::string_view text, std::string& error);
    // The index as text that Parse reads back.
    std::string ToJson() const;
    // Whether a name from the index may be used: relative, inside the bundle, no NUL. When not,
    // why says what is wrong with it.
    static bool IsSafeName(std::string_view name, std::string& why);
};

}  // namespace engine
