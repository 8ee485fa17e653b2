/*
 * Enters the launcher's record types and scene components into two separate registries. Records go
 * into the registry the caller passes in, while components go into the engine's static registry
 * under string names.
 */
#include "launcher/LauncherTypes.h"

#include "core/data/TypeRegistry.h"
#include "launcher/setting/AppConfig.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/setting/PlatformSetting.h"
#include "launcher/version/NoxLoadInfo.h"
#include "launcher/version/NoxVersionCfg.h"
#include "launcher/version/UpdateInfoLst.h"
#include "launcher/loading/SpriteAnimation2.h"
#include "launcher/start/AppLauncher.h"
#include "launcher/start/AppSplash.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace VelaLauncher {

void RegisterLauncherTypes(VelaUtils::TypeRegistry& registry) {
    registry.Register<Setting::LaunchSetting::LaunchCfg>();
    registry.Register<Setting::PlatformSetting::PlatformCfg>();
    registry.Register<Setting::AppConfig>();
    registry.Register<Version::NoxLoadInfo>();
    registry.Register<Cfg::NoxVersionCfg>();
    registry.Register<Cfg::PackageInfo>();
    registry.Register<Cfg::UpdateInfoLst>();
}

// Each string is a lookup key independent of the C++ name: Loading::SpriteAnimation2 is registered
// without its namespace, and renaming a class must leave its string alone or descriptions using it
// no longer match.
void RegisterLauncherComponents() {
    engine::ComponentRegistry::Register<AppSplash>("AppSplash");
    engine::ComponentRegistry::Register<AppLauncher>("AppLauncher");
    engine::ComponentRegistry::Register<Loading::SpriteAnimation2>("SpriteAnimation2");
}

}  // namespace VelaLauncher
