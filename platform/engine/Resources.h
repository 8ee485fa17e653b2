#pragma once
// Resources packed with the application, loaded by path as the engine's Resources.Load does.
//
// Layout: the packaged resources are plain files under <package>/Resources/, where <package>
// is Application::packageFolder(). A resource path names a file there without its extension
// ("Cfg/CoreCfg" is <package>/Resources/Cfg/CoreCfg.json); the text extensions are tried in
// this order: ".txt", ".json", ".bytes", ".xml", ".csv". A path is relative, uses "/" between
// its parts and has no empty, "." or ".." part; any other path names no resource.
//
// A loaded asset is a copy of the file's bytes; it stays valid while the caller holds it.
//
// A material is a description file "<path>.mat" in the same folder (JSON):
//   {"shader": "Rhom Shaders/UI/OutlineEx", "renderQueue": 3000}
// "shader" (text) is required, "renderQueue" optional; the material is named after the last
// part of its path. Each load builds a new material. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Material.h"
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
    // The resource at path as a T (TextAsset or Material); null when there is none of that type.
    // A material file that is there but not a valid description is logged as an error.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Releases the caller's hold on a loaded asset (the pointer becomes null).
    static void UnloadAsset(std::shared_ptr<TextAsset>& asset) { asset.reset(); }
    // The packaged resource folder, <package>/Resources.
    static std::string Folder();
};

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path);
template <>
std::shared_ptr<Material> Resources::Load<Material>(std::string_view path);

}  // namespace engine
