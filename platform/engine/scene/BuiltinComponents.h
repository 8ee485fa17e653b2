#pragma once
// Registers the engine's own components by type name ("BoxCollider", "SphereCollider",
// "CapsuleCollider", "MeshCollider", "MeshFilter", "MeshRenderer", "Canvas", "Image", "Text",
// "RectTransform", "Animator", "ParticleSystem", "TrailRenderer", "AudioSource",
// "AudioListener")
// so scene and prefab descriptions can name them. The application calls it once at start-up;
// calling it again is harmless.
namespace engine {

void RegisterBuiltinComponents();

}  // namespace engine
