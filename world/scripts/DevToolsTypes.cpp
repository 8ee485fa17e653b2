/*
 * Ties each tool class to the string by which descriptions name it.
 */
#include "world/scripts/DevToolsTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "world/scripts/AnimatorPreview.h"
#include "world/scripts/InteractorBack.h"
#include "world/scripts/NotErrorScript.h"
#include "world/scripts/SaveToPng.h"

void RegisterDevToolsComponents() {
    engine::ComponentRegistry::Register<SaveToPng>("SaveToPng");
    // The registered name leaves out the AnimatorTools namespace, so descriptions must use the
    // short form.
    engine::ComponentRegistry::Register<AnimatorTools::AnimatorPreview>("AnimatorPreview");
    engine::ComponentRegistry::Register<AnimatorTools::NotErrorScript>("NotErrorScript");
    engine::ComponentRegistry::Register<InteractorBack>("InteractorBack");
}
