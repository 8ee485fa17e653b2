#pragma once
// Resources packed with the application, loaded by path as the engine's Resources.Load does.
//
// Layout: the packaged resources are plain files under <package>/Resources/, where <package>
// is Application::packageFolder(). A resource path names a file there without its extension
// ("Cfg/CoreCfg" is <package>/Resources/Cfg/CoreCfg.json); the text extensions are tried in
// this order: ".txt", ".json", ".bytes", ".xml", ".csv". A path is relative, uses "/" between
// its parts and has no empty, "." or ".." part; any other path names no resource.
//
// A loaded text asset is a copy of the file's bytes; it stays valid while the caller holds it.
//
// The typed assets are description files beside them, one extension per type (AssetType.h):
// "<path>.prefab", ".mat", ".sprite", ".png" or ".tex", ".shader", ".audio", ".controller",
// ".font", ".video", ".asset", in the forms bundles store them. A material, for instance:
//   {"shader": "Rhom Shaders/UI/OutlineEx", "renderQueue": 3000}
// A typed asset is named after the last part of its path and is cached: later loads of the
// same path give the same object until UnloadUnusedAssets finds nobody else holds it. A file
// that is there but not a valid description is logged as an error. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AssetType.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Object.h"

namespace engine {

// A text or binary resource: the file's bytes, readable as text (UTF-8).
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    // The resource path it was loaded under.
    const std::string& name() const { return name_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

class Resources {
public:
    // The resource at path, or null when there is none (or the path is not a resource path).
    static std::shared_ptr<TextAsset> Load(std::string_view path);
    // The resource at path as a T: TextAsset, Prefab, Material, Sprite, Texture2D, Shader,
    // AudioClip, AnimatorController, Font, VideoClip, DataAsset or AnimationClip; null when there is none of
    // that type. Object gives whichever typed asset is at the path (the types tried in the
    // order above, text last), null when none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Releases the caller's hold on a loaded asset (the pointer becomes null).
    template <class T>
    static void UnloadAsset(std::shared_ptr<T>& asset) { asset.reset(); }
    // Releases the cached assets nobody else holds: those of Load and those taken from loaded
    // asset bundles (AssetBundle::ReleaseUnusedAssets). Returns how many were released.
    static size_t UnloadUnusedAssets();
    // Typed assets Load holds in its cache (for tests).
    static size_t CachedAssetCount();
    // The packaged resource folder, <package>/Resources.
    static std::string Folder();

private:
    static std::shared_ptr<Object> LoadTyped(std::string_view path, AssetType type);
};

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path);
template <>
std::shared_ptr<Prefab> Resources::Load<Prefab>(std::string_view path);
template <>
std::shared_ptr<Material> Resources::Load<Material>(std::string_view path);
template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(std::string_view path);
template <>
std::shared_ptr<Texture2D> Resources::Load<Texture2D>(std::string_view path);
template <>
std::shared_ptr<Shader> Resources::Load<Shader>(std::string_view path);
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view path);
template <>
std::shared_ptr<AnimatorController> Resources::Load<AnimatorController>(std::string_view path);
template <>
std::shared_ptr<Font> Resources::Load<Font>(std::string_view path);
template <>
std::shared_ptr<VideoClip> Resources::Load<VideoClip>(std::string_view path);
template <>
std::shared_ptr<DataAsset> Resources::Load<DataAsset>(std::string_view path);
template <>
std::shared_ptr<AnimationClip> Resources::Load<AnimationClip>(std::string_view path);
template <>
std::shared_ptr<Object> Resources::Load<Object>(std::string_view path);

}  // namespace engine
