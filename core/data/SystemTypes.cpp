#include "core/data/SystemTypes.h"

#include "core/config/AppConfig.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "core/data/BaseData.h"
#include "core/data/TypeRegistry.h"

namespace VelaUtils {

void RegisterSystemTypes(TypeRegistry& registry) {
    // Engine values that records hold (not searched by the type finder).
    registry.Register<engine::Vector2>();
    registry.Register<engine::Vector3>();
    registry.Register<engine::Vector4>();
    registry.Register<engine::Quaternion>();
    registry.Register<engine::Color>();
    // core's own types: configuration records and the base of the Lua-filled records.
    registry.Register<AppSetting::CoreCfg>();
    registry.Register<AppConfig>();
    registry.Register<PlatformSetting::PlatformCfg>();
    registry.Register<BaseData>();
}

}  // namespace VelaUtils
