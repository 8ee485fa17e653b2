/*
 * Registers the described types with the type registry, one call per type: table rows, then
 * manifest records, then GPU animation records.
 */
#include "resources/ResourceTypes.h"

#include "core/data/TypeRegistry.h"
#include "resources/bundles/ManifestAssets.h"
#include "resources/maps/GpuAnimRecords.h"
#include "resources/tables/ConfBase.h"
#include "resources/tables/ModelConfig.h"
#include "resources/tables/ModelInfo.h"
#include "resources/tables/PoolCacheConfig.h"

namespace VelaFile {

void RegisterResourceTypes(VelaUtils::TypeRegistry& registry) {
    // ConfBase stays ahead of the row types, the order the header states; a new row type goes
    // after it.
    registry.Register<ConfBase>();
    registry.Register<ModelConfig>();
    registry.Register<ModelInfo>();
    registry.Register<PoolCacheConfig>();
    // The stored form of the bundle manifest.
    registry.Register<VelaCommon::Utils::AssetInfo>();
    registry.Register<VelaCommon::Utils::ManifestAssets>();
    // The records of the GPU animation asset.
    registry.Register<VelaCommon::Utils::GpuBoneNum>();
    registry.Register<VelaCommon::Utils::AnimatClip>();
    registry.Register<VelaCommon::Utils::ChildsMap>();
    registry.Register<VelaCommon::Utils::MatColorType>();
}

}  // namespace VelaFile
