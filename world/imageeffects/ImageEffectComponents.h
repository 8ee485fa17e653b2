#pragma once
// Registers the camera image effects, the planar reflection, the rain splashes and the profile
// marker with the component registry, so scene and template descriptions can carry them.
void RegisterImageEffectComponents();
// Makes the effects' built-in shaders findable by name (the ones the client build includes),
// keeping any already registered under those names.
void RegisterImageEffectShaders();
