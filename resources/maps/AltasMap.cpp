/*
 * Serves an atlas's sprites by position or by name, where a name is first turned into a position
 * through index_. OnDeserialize fills Sprites without touching index_, so it has to run before the
 * first lookup by name.
 */
#include "resources/maps/AltasMap.h"

#include <nlohmann/json.hpp>

#include "platform/engine/scene/GameObject.h"

AltasMap* AltasMap::GetAltasMap(engine::GameObject* obj) { return obj ? obj->GetComponent<AltasMap>() : nullptr; }

void AltasMap::Initlize() {
    if (index_) return;
    index_ = maps_detail::BuildNameIndex(Sprites, "AltasMap", AltasName);
}

std::shared_ptr<engine::Sprite> AltasMap::GetSprite(int32_t index) { return maps_detail::EntryAt(Sprites, index); }

std::shared_ptr<engine::Sprite> AltasMap::GetSprite(const std::string& id) {
    Initlize();
    auto it = index_->find(id);
    return it == index_->end() ? nullptr : maps_detail::EntryAt(Sprites, it->second);
}

void AltasMap::OnDeserialize(const engine::json::Value& fields) {
    AltasName = engine::json::ReadString(fields, "AltasName", AltasName);
    const engine::json::Value& sprites = engine::json::Member(fields, "Sprites");
    // A missing or non-array list leaves the present Sprites as they are.
    if (!sprites.is_array()) return;
    Sprites.clear();
    for (const engine::json::Value& entry : sprites)
        Sprites.push_back(entry.is_null() ? nullptr : engine::Sprite::FromDescription(entry));
}
