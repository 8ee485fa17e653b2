#pragma once
// The stored form of the bundle dependency manifest: the only asset of the manifest bundle, a
// data record listing each bundle's name and the names of the bundles it depends on.
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"

namespace VelaCommon::Utils {

struct AssetInfo {
    NOX_TYPE(AssetInfo)
    std::string name;
    std::vector<std::string> Dependencies;
};

struct ManifestAssets {
    NOX_TYPE(ManifestAssets)
    std::vector<AssetInfo> Infos;
};

}  // namespace VelaCommon::Utils

NOX_DESCRIBE(VelaCommon::Utils::AssetInfo) {
    t.Field("name", &VelaCommon::Utils::AssetInfo::name);
    t.Field("Dependencies", &VelaCommon::Utils::AssetInfo::Dependencies);
}
NOX_DESCRIBE(VelaCommon::Utils::ManifestAssets) { t.Field("Infos", &VelaCommon::Utils::ManifestAssets::Infos); }
