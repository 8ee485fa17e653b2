/*
 * Enters the scene scripts and the sprite-sheet records in two registries. Components go to
 * ComponentRegistry through static calls, each under a string written out by hand; the records go
 * to the TypeRegistry that the caller passes in. The two functions share no state and neither
 * calls the other, so each has to be called for its own part.
 */
#include "world/scripts/SceneScriptComponents.h"

#include "core/data/TypeRegistry.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "world/scripts/AnimationNotEvent.h"
#include "world/scripts/DissolveAddScript.h"
#include "world/scripts/DissolveNoVertexScript.h"
#include "world/scripts/EnvironmectChange.h"
#include "world/scripts/GetsAllParticle.h"
#include "world/scripts/Gradient.h"
#include "world/scripts/ImageAnimation.h"
#include "world/scripts/ImageExtend.h"
#include "world/scripts/RandomThunder.h"
#include "world/scripts/SceneObjRotate.h"
#include "world/scripts/SpriteAnimation.h"
#include "world/scripts/SpriteAnimation2.h"
#include "world/scripts/SpriteAnimation3.h"
#include "world/scripts/SpriteAnimation4.h"
#include "world/scripts/SpriteSheetRecords.h"
#include "world/scripts/SpriteStep.h"
#include "world/scripts/Thunder.h"
#include "world/scripts/UIRandomMove.h"
#include "world/scripts/UVAlphaFadeScript.h"
#include "world/scripts/UvTileSeq.h"

void RegisterSceneScriptComponents() {
    using engine::ComponentRegistry;
    // The string is the type name that scene and template descriptions carry. It has to stay when
    // a class is renamed, or existing descriptions no longer match. The class itself is a template
    // argument, so a new script needs its header included above as well as a line here.
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
    ComponentRegistry::Register<ImageAnimation>("ImageAnimation");
    ComponentRegistry::Register<SpriteAnimation2>("SpriteAnimation2");
    ComponentRegistry::Register<SpriteAnimation3>("SpriteAnimation3");
    ComponentRegistry::Register<SpriteAnimation4>("SpriteAnimation4");
    ComponentRegistry::Register<SpriteStep>("SpriteStep");
    ComponentRegistry::Register<UVAlphaFadeScript>("UVAlphaFadeScript");
    ComponentRegistry::Register<UvTileSeq>("UvTileSeq");
    ComponentRegistry::Register<UIRandomMove>("UIRandomMove");
    ComponentRegistry::Register<AnimationNotEvent>("AnimationNotEvent");
    ComponentRegistry::Register<DissolveAddScript>("DissolveAddScript");
    ComponentRegistry::Register<DissolveNoVertexScript>("DissolveNoVertexScript");
    ComponentRegistry::Register<EnvironmectChange>("EnvironmectChange");
    ComponentRegistry::Register<GetsAllParticle>("GetsAllParticle");
    ComponentRegistry::Register<Gradient>("Gradient");
    ComponentRegistry::Register<ImageExtend>("ImageExtend");
    ComponentRegistry::Register<RandomThunder>("RandomThunder");
    ComponentRegistry::Register<Thunder>("Thunder");
    ComponentRegistry::Register<SceneObjRotate>("SceneObjRotate");
}

void RegisterSceneScriptTypes(VelaUtils::TypeRegistry& registry) {
    // No name is passed for the records; the type is all that the registry is given.
    registry.Register<AMFrame>();
    registry.Register<AMSourceSize>();
    registry.Register<AMSlice>();
    registry.Register<AMMeta>();
    registry.Register<AMSliceFrames>();
    registry.Register<PathConfig>();
}
