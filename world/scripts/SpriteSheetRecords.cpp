/*
 * Turns parsed JSON descriptions into sprite records. The atlas reader passes each list entry to
 * the single-sprite reader and keeps the list's order, and a pivot or rect of the wrong shape
 * leaves its default in place.
 */
#include "world/scripts/SpriteSheetRecords.h"

#include <nlohmann/json.hpp>

SpriteAssetInfor SpriteAssetInfor::FromDescription(const engine::json::Value& d) {
    SpriteAssetInfor info;
    info.ID = static_cast<int32_t>(engine::json::ReadInt(d, "ID", 0));
    info.name = engine::json::ReadString(d, "name", "");
    const engine::json::Value& p = engine::json::Member(d, "pivot");
    // The types are checked first because get<float>() throws on a value such as a string.
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        info.pivot = {p[0].get<float>(), p[1].get<float>()};
    const engine::json::Value& r = engine::json::Member(d, "rect");
    if (r.is_array() && r.size() == 4 && r[0].is_number() && r[1].is_number() && r[2].is_number() && r[3].is_number())
        info.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    const engine::json::Value& s = engine::json::Member(d, "sprite");
    // Needs the name and rect read above: "run_0" with [0, 0, 64, 64] and no sprite object gives a
    // sprite of that name over that rect. With no name either, the sprite stays null.
    if (s.is_object()) info.sprite = engine::Sprite::FromDescription(s);
    else if (!info.name.empty()) info.sprite = std::make_shared<engine::Sprite>(info.name, info.rect);
    return info;
}

std::shared_ptr<UGUISpriteAsset> UGUISpriteAsset::FromDescription(const engine::json::Value& d) {
    auto asset = std::make_shared<UGUISpriteAsset>();
    for (const engine::json::Value& entry : engine::json::Items(d, "listSpriteAssetInfor"))
        asset->listSpriteAssetInfor.push_back(SpriteAssetInfor::FromDescription(entry));
    return asset;
}
