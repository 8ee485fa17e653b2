/*
 * Finds shaders by list position or by name. OnDeserialize fills the list, the name index is built
 * from it no later than the first lookup by name, and both lookups end in the same bounds-checked
 * read.
 */
#include "resources/maps/ShaderMap.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

ShaderMap* ShaderMap::GetShaderMap(engine::GameObject* obj) { return obj ? obj->GetComponent<ShaderMap>() : nullptr; }

void ShaderMap::Initlize() {
    // An index built from an empty list also counts as built, so shaders added afterwards are
    // reached by position only.
    if (index_) return;
    index_ = maps_detail::BuildNameIndex(Sprites, "ShaderMap", AltasName);
}

std::shared_ptr<engine::Shader> ShaderMap::GetSprite(int32_t index) { return maps_detail::EntryAt(Sprites, index); }

std::shared_ptr<engine::Shader> ShaderMap::GetSprite(const std::string& id) {
    Initlize();
    auto it = index_->find(id);
    return it == index_->end() ? nullptr : maps_detail::EntryAt(Sprites, it->second);
}

void ShaderMap::OnDeserialize(const engine::json::Value& fields) {
    AltasName = engine::json::ReadString(fields, "AltasName", AltasName);
    const engine::json::Value& shaders = engine::json::Member(fields, "Sprites");
    // Without an array the present list stays as it is.
    if (!shaders.is_array()) return;
    Sprites.clear();
    for (size_t i = 0; i < shaders.size(); ++i) {
        const engine::json::Value& entry = shaders[i];
        if (entry.is_string()) {
            Sprites.push_back(std::make_shared<engine::Shader>(entry.get<std::string>()));
            continue;
        }
        if (!entry.is_null())
            engine::Debug::LogError("ShaderMap '" + AltasName + "': entry " + std::to_string(i) +
                                    " of \"Sprites\" is not a shader name");
        // The null holds the slot: ["a", 5, "b"] logs entry 1 and keeps "b" at index 2.
        Sprites.push_back(nullptr);
    }
}
