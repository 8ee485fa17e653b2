#pragma once
// Registers the resource components by type name ("AltasMap", "ShaderMap", "VelaOutLine") so
// bundle and prefab descriptions can name them. Called once at start-up, after the engine's
// own components; calling it again is harmless.
void RegisterMapComponents();
