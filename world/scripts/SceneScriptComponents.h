#pragma once
// The scene and UI scripts that scene and template descriptions name by type: sprite and image
// animations, dissolves, environment changes, gradients and lightning.
namespace VelaUtils {
class TypeRegistry;
}

void RegisterSceneScriptComponents();
// The sprite-sheet records, for the JSON mapping and the type finder.
void RegisterSceneScriptTypes(VelaUtils::TypeRegistry& registry);
