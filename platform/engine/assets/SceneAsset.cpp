/*
 * Checks the outer shape of a scene description and stores it as JSON text, leaving the objects
 * inside unexamined.
 */
#include "platform/engine/assets/SceneAsset.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<SceneAsset> SceneAsset::FromDescription(std::string name, const json::Value& description,
                                                        std::string& error) {
    if (!description.is_object()) {
        error = "scene description is not a JSON object";
        return nullptr;
    }
    const json::Value& objects = json::Member(description, "objects");
    // A missing or null "objects" is accepted as a scene that lists none.
    if (!objects.is_null() && !objects.is_array()) {
        error = "scene description's \"objects\" is not an array";
        return nullptr;
    }
    // The text is serialised afresh, so the source's spacing is not kept.
    return std::make_shared<SceneAsset>(std::move(name), description.dump());
}

}  // namespace engine
