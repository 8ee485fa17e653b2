/*
 * Fills the engine's ComponentRegistry with the animation, sound and effect components, pairing
 * each C++ type with a string key. It holds no state of its own; the entries live in the registry.
 */
#include "presentation/animation/AnimationComponents.h"

#include "entities/states/ActionFrameEvent.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/animation/AudioWidget.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/effects/Appear.h"
#include "presentation/effects/Dissolve.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "presentation/effects/RoleFade.h"

void RegisterAnimationComponents() {
    // The key is a literal independent of the class name, so renaming a class leaves it as it was.
    // Changing a literal instead would leave prefabs that carry the old name without a match.
    engine::ComponentRegistry::Register<AnimatorWidget>("AnimatorWidget");
    engine::ComponentRegistry::Register<AudioWidget>("AudioWidget");
    engine::ComponentRegistry::Register<FSMWidget>("FSMWidget");
    engine::ComponentRegistry::Register<ActionFrameEvent>("ActionFrameEvent");
    engine::ComponentRegistry::Register<RoleActionFrameEvent>("RoleActionFrameEvent");
    engine::ComponentRegistry::Register<GpuAnimPlayer>("GpuAnimPlayer");
    engine::ComponentRegistry::Register<GpuAnimatorWidget>("GpuAnimatorWidget");
    engine::ComponentRegistry::Register<RoleEffectWidget>("RoleEffectWidget");
    engine::ComponentRegistry::Register<RoleFade>("RoleFade");
    engine::ComponentRegistry::Register<Appear>("Appear");
    engine::ComponentRegistry::Register<Dissolve>("Dissolve");
}
