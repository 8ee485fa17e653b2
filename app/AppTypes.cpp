/*
 * Runs the registration functions of the other folders one after another, from the core system
 * types up to the scene scripts and developer tools. Functions that take the registry get the one
 * fetched at the top; the others are called without arguments. Nothing is kept here, so the order
 * of the calls is all this code decides.
 */
#include "app/AppTypes.h"

#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "entities/EntityTypes.h"
#include "launcher/LauncherTypes.h"
#include "presentation/animation/AnimationComponents.h"
#include "resources/ResourceTypes.h"
#include "resources/maps/MapComponents.h"
#include "resources/pools/PoolComponents.h"
#include "ui/UIComponents.h"
#include "world/scene/SceneAuthoringTypes.h"
#include "world/scene/SceneDataRecords.h"
#include "world/scripts/DevToolsTypes.h"
#include "world/imageeffects/ImageEffectComponents.h"
#include "world/scripts/SceneScriptComponents.h"

namespace AppTypes {

void RegisterAll() {
    // One reference serves all the calls that take it, so they add to the same instance.
    VelaUtils::TypeRegistry& registry = VelaUtils::TypeRegistry::Instance();
    VelaUtils::RegisterSystemTypes(registry);
    VelaFile::RegisterResourceTypes(registry);
    RegisterMapComponents();
    RegisterPoolComponents();
    VelaUI::RegisterUIComponents();
    RegisterEntityTypes(registry);
    VelaLauncher::RegisterLauncherTypes(registry);
    VelaLauncher::RegisterLauncherComponents();
    RegisterAnimationComponents();
    RegisterSceneScriptComponents();
    RegisterImageEffectComponents();
    RegisterImageEffectShaders();
    RegisterSceneScriptTypes(registry);
    RegisterSceneAuthoringTypes(registry);
    RegisterSceneLoadTypes(registry);
    RegisterDevToolsComponents();
}

}  // namespace AppTypes
