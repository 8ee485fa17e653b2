/*
 * Ties the text names used by scene and prefab descriptions to C++ component types, with one
 * ComponentRegistry::Register call per type. Its only effect is to fill that shared registry, so
 * it has to run before a description naming one of these types is built. Register takes the type
 * as a template argument, which is why the headers of the animation, audio, physics, render, ui
 * and video components are all included here.
 */
#include "platform/engine/scene/BuiltinComponents.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/FlareLayer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LoopHorizontalScrollRect.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/video/VideoPlayer.h"

namespace engine {

// Each string is spelled like its class, but nothing enforces that. The string is what
// descriptions carry, so a class can be renamed while its string stays, whereas changing a string
// leaves existing descriptions with a name this list no longer provides. A new component needs
// both its include above and a line here.
void RegisterBuiltinComponents() {
    // The collider shapes are listed as concrete types; their common Collider type has no entry,
    // so a description names a shape.
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<CharacterController>("CharacterController");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    // Renderer, the base of this type, SpriteRenderer and TrailRenderer, has no entry either. Its
    // fields are reached through the derived types, as when SpriteRenderer::OnDeserialize calls
    // the base version first.
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    // TextMesh is a plain Component and not a Renderer, so a description that wants the text to
    // have a renderer names a MeshRenderer beside it.
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<FlareLayer>("FlareLayer");
    ComponentRegistry::Register<Projector>("Projector");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<HyperText>("HyperText");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<LoopVerticalScrollRect>("LoopVerticalScrollRect");
    ComponentRegistry::Register<LoopHorizontalScrollRect>("LoopHorizontalScrollRect");
    // Plain Transform is not in this list; RectTransform is the transform type registered here.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    // TrailRenderer has no OnDeserialize of its own: described fields go to Renderer, and the
    // trail starts without points.
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
