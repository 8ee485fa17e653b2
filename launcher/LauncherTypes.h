#pragma once
// The launcher's described records, in definition order; called by AppTypes after the
// folders below.
namespace VelaUtils {
class TypeRegistry;
}

namespace VelaLauncher {

void RegisterLauncherTypes(VelaUtils::TypeRegistry& registry);
// The launcher's components by the names scene and template descriptions give them.
void RegisterLauncherComponents();

}  // namespace VelaLauncher
