#include "presentation/animation/AnimationComponents.h"

#include "entities/states/ActionFrameEvent.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/animation/AudioWidget.h"

void RegisterAnimationComponents() {
    engine::ComponentRegistry::Register<AnimatorWidget>("AnimatorWidget");
    engine::ComponentRegistry::Register<AudioWidget>("AudioWidget");
    engine::ComponentRegistry::Register<FSMWidget>("FSMWidget");
    engine::ComponentRegistry::Register<ActionFrameEvent>("ActionFrameEvent");
    engine::ComponentRegistry::Register<RoleActionFrameEvent>("RoleActionFrameEvent");
}
