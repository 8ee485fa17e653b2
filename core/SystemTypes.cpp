#include "core/SystemTypes.h"

#include "core/AppConfig.h"
#include "core/AppSetting.h"
#include "core/BaseData.h"
#include "core/PlatformSetting.h"
#include "core/TypeRegistry.h"

namespace VelaUtils {

void RegisterSystemTypes(TypeRegistry& registry) {
    // Engine values that records hold (not searched by the type finder).
    registry.Register<engine::Vector2>();
    registry.Register<engine::Vector3>();
    registry.Register<engine::Vector4>();
    registry.Register<engine::Quaternion>();
    registry.Register<engine::Color>();
    // The system's own types follow here, folder by folder, each in definition order.
    // core: configuration records and the base of the Lua-filled records.
    registry.Register<AppSetting::CoreCfg>();
    registry.Register<AppConfig>();
    registry.Register<PlatformSetting::PlatformCfg>();
    registry.Register<BaseData>();
}

}  // namespace VelaUtils
