/*
 * One table ties an asset type to its index name and file extensions, and the lookups in both
 * directions scan it. Building an asset takes a separate path: text and textures are made straight
 * from the bytes, while the other types are first parsed as JSON and then handed to their class. A
 * failure comes back as a null pointer with a message in error, which the JSON step or the class
 * fills in. A new type therefore needs both a table row and a case in the build switch.
 */
#include "platform/engine/assets/AssetType.h"

#include <nlohmann/json.hpp>

#include "platform/base/AsciiCase.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/SceneAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
namespace {
// The name and extensions point at string literals, so views handed out from a row stay valid for
// the whole run.
struct TypeRow {
    AssetType type;
    const char* name;
    std::vector<std::string_view> extensions;
};

// Built once on first use; the language makes that initialisation thread-safe, and the rows are
// const afterwards. A type without a row would be reported as "Text" and its name would not parse.
// Order within an extension list counts: ".png" is tried before ".tex".
const std::vector<TypeRow>& Rows() {
    static const std::vector<TypeRow> rows = {
        {AssetType::Text, "Text", {}},
        {AssetType::Prefab, "Prefab", {".prefab"}},
        {AssetType::Texture2D, "Texture2D", {".png", ".tex"}},
        {AssetType::Sprite, "Sprite", {".sprite"}},
        {AssetType::Material, "Material", {".mat"}},
        {AssetType::Shader, "Shader", {".shader"}},
        {AssetType::AudioClip, "AudioClip", {".audio"}},
        {AssetType::AnimatorController, "AnimatorController", {".controller"}},
        {AssetType::Font, "Font", {".font"}},
        {AssetType::VideoClip, "VideoClip", {".video"}},
        {AssetType::DataAsset, "DataAsset", {".asset"}},
        {AssetType::AnimationClip, "AnimationClip", {".anim"}},
        {AssetType::Scene, "Scene", {".scene"}},
    };
    return rows;
}

// The parser gets a view of the bytes, not a copy, and the length is passed along because the
// bytes have no closing NUL. error is written just on failure.
std::optional<json::Value> ParseJson(const std::vector<uint8_t>& bytes, std::string& error) {
    std::string parseError;
    auto value = json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &parseError);
    if (!value) error = "not valid JSON: " + parseError;
    return value;
}
}  // namespace

const char* AssetTypeName(AssetType type) {
    for (const TypeRow& row : Rows())
        if (row.type == type) return row.name;
    return "Text";
}

// Case matters here, unlike for extensions: "prefab" gives nullopt, while ".PREFAB" is recognised
// below.
std::optional<AssetType> ParseAssetTypeName(std::string_view name) {
    for (const TypeRow& row : Rows())
        if (name == row.name) return row.type;
    return std::nullopt;
}

// The dot is part of the comparison, so "png" matches no row and falls through to Text, as does an
// empty extension.
AssetType AssetTypeForExtension(std::string_view extension) {
    for (const TypeRow& row : Rows())
        for (std::string_view ext : row.extensions)
            if (base::AsciiEqualsIgnoreCase(ext, extension)) return row.type;
    return AssetType::Text;
}

// Returns a copy of the list. Text has a row with no extensions, so its empty result looks the
// same as that of a value without a row.
std::vector<std::string_view> AssetTypeExtensions(AssetType type) {
    for (const TypeRow& row : Rows())
        if (row.type == type) return row.extensions;
    return {};
}

std::shared_ptr<Object> BuildAsset(AssetType type, const std::string& name, std::vector<uint8_t> bytes, std::string& error) {
    // Any bytes are valid text, even none, so this path has no error. The bytes are moved into the
    // asset.
    if (type == AssetType::Text) return std::make_shared<TextAsset>(name, std::move(bytes));
    // Must come before the JSON step: a stored texture may be PNG bytes, which would fail to
    // parse.
    if (type == AssetType::Texture2D) return Texture2D::FromBytes(name, bytes, error);
    auto description = ParseJson(bytes, error);
    if (!description) return nullptr;
    switch (type) {
        case AssetType::Prefab: return Prefab::FromDescription(name, *description, error);
        case AssetType::Material: return Material::FromDescription(name, *description, error);
        case AssetType::AudioClip: return AudioClip::FromDescription(name, *description, error);
        case AssetType::AnimatorController: return AnimatorController::FromDescription(name, *description, error);
        case AssetType::Font: return Font::FromDescription(name, *description, error);
        case AssetType::VideoClip: return VideoClip::FromDescription(name, *description, error);
        case AssetType::DataAsset: return DataAsset::FromDescription(name, *description, error);
        case AssetType::AnimationClip: return AnimationClip::FromDescription(name, *description, error);
        case AssetType::Scene: return SceneAsset::FromDescription(name, *description, error);
        case AssetType::Sprite: {
            // The object test comes first because indexing another JSON kind by key would throw. A
            // name that is not a text, such as 5, is replaced too. The change goes into the local
            // parsed copy, not the stored bytes.
            if (description->is_object() && !json::Member(*description, "name").is_string()) (*description)["name"] = name;
            // Sprite::FromDescription takes no error argument, so a general message is set here
            // that points to the log.
            auto sprite = Sprite::FromDescription(*description);
            if (!sprite) error = "not a valid sprite description (the logged error says why)";
            return sprite;
        }
        case AssetType::Shader: {
            if (!description->is_object()) {
                error = "shader description is not a JSON object";
                return nullptr;
            }
            // Just the name is taken from the description; the asset's own name is the fallback.
            return std::make_shared<Shader>(json::ReadString(*description, "name", name));
        }
        // Both types returned before the switch. Listing them instead of adding a default lets a
        // compiler warn when a new enum value has no case.
        case AssetType::Text:
        case AssetType::Texture2D: break;
    }
    return nullptr;
}

}  // namespace engine
