#include "platform/engine/Resources.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/FileRead.h"
#include "platform/engine/Application.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {
constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".xml", ".csv"};
constexpr const char* kMaterialExtension = ".mat";

// A resource path stays inside the resource folder: relative, "/"-separated, no empty, "."
// or ".." part, no backslash or drive colon.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::string Resources::Folder() { return Application::packageFolder() + "/Resources"; }

std::shared_ptr<TextAsset> Resources::Load(std::string_view path) {
    if (!IsResourcePath(path) || Application::packageFolder().empty()) return nullptr;
    const std::string base = Folder() + "/" + std::string(path);
    for (const char* ext : kExtensions) {
        std::error_code ec;
        const std::string file = base + ext;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto bytes = base::ReadFileBytes(file);
        if (!bytes) continue;
        return std::make_shared<TextAsset>(std::string(path), std::move(*bytes));
    }
    return nullptr;
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path) {
    return Load(path);
}

template <>
std::shared_ptr<Material> Resources::Load<Material>(std::string_view path) {
    if (!IsResourcePath(path) || Application::packageFolder().empty()) return nullptr;
    const std::string file = Folder() + "/" + std::string(path) + kMaterialExtension;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto text = base::ReadFileText(file);
    if (!text) {
        Debug::LogError("material '" + std::string(path) + "' could not be read");
        return nullptr;
    }
    std::string error;
    auto description = json::Parse(*text, &error);
    if (!description || !description->is_object()) {
        Debug::LogError("material '" + std::string(path) + "' is not a JSON object" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    const json::Value& shader = json::Member(*description, "shader");
    if (!shader.is_string()) {
        Debug::LogError("material '" + std::string(path) + "' names no \"shader\"");
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader.get<std::string>());
    const size_t slash = path.rfind('/');
    material->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    material->SetRenderQueue(static_cast<int32_t>(json::ReadInt(*description, "renderQueue", material->renderQueue())));
    return material;
}

}  // namespace engine
