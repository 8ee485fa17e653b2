#pragma once
// The asset types that bundles and the packaged resources hold, their names in a bundle index
// and their file extensions, and the one place an asset object is built from stored bytes.
// Pure functions (the built objects are main-thread objects).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace engine {

enum class AssetType {
    Text,                // raw bytes (TextAsset)
    Prefab,              // scene-object tree description (JSON)
    Texture2D,           // PNG bytes or {"width", "height"}
    Sprite,              // {"name", "rect", "uv"}
    Material,            // {"shader", "renderQueue"}
    Shader,              // {"name"}
    AudioClip,           // {"length", "channels", "frequency"}
    AnimatorController,  // {"states": [...]}
    Font,                // {"lineHeight", "advances"}
    VideoClip,           // {"frameCount", "frameRate"}
    DataAsset,           // {"type", "data"}
    AnimationClip,       // {"length", "loop", "events"}
    Scene,               // scene description {"name", "objects": [...]} (SceneManager.h)
};

// "Text", "Prefab", "Texture2D", ... as in the enum.
const char* AssetTypeName(AssetType type);
// The type of that name; nullopt for any other text.
std::optional<AssetType> ParseAssetTypeName(std::string_view name);
// By file extension, with its dot, in any case: ".prefab", ".mat", ".sprite", ".png" and
// ".tex" (texture), ".shader", ".audio", ".controller", ".font", ".video", ".asset" (data
// asset), ".anim", ".scene"; anything else is Text.
AssetType AssetTypeForExtension(std::string_view extension);
// The extensions that hold a type (the packaged resources try them in this order).
std::vector<std::string_view> AssetTypeExtensions(AssetType type);

// The asset object stored as bytes. name is the asset's name (a file name without extension);
// a sprite or shader description without its own "name" gets it. Null, with the reason in
// error, when the bytes are not a valid stored form of the type.
std::shared_ptr<Object> BuildAsset(AssetType type, const std::string& name, std::vector<uint8_t> bytes, std::string& error);

}  // namespace engine
