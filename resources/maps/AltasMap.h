#pragma once
// A component on an atlas bundle's root object that lists the atlas's sprites, so a sprite is
// found by name without the engine's own lookup. The UI plug-in factory hands it out for an
// object, and the asset cache looks sprites up through it.
//
// AltasName and Sprites are set when the object is built (in a prefab description
// {"type": "AltasMap", "AltasName": "icons", "Sprites": [{"name": "icon_a", "uv": [...]}, null]})
// and before the first lookup by name: the name index is built once. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "resources/maps/IAltasMap.h"
#include "resources/maps/NameIndex.h"

namespace engine {
class GameObject;
}

class AltasMap : public engine::Component, public VelaCommon::UI::Interface::IAltasMap {
public:
    std::string AltasName;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;  // entries may be null

    // The object's atlas map; null when the object is null or has none.
    static AltasMap* GetAltasMap(engine::GameObject* obj);

    // Builds the index from each non-null sprite's lower-cased name; nothing once it exists.
    void Initlize() override;
    // Sprites[index]; null when index < 0 or past the end.
    std::shared_ptr<engine::Sprite> GetSprite(int32_t index) override;
    // Builds the index when needed; the sprite whose lower-cased name equals id (callers pass
    // lower-case names: a mixed-case id finds nothing), null when none.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& id) override;
    const std::string& GetAltasName() const override { return AltasName; }

protected:
    // "AltasName": text; "Sprites": sprite descriptions, null for an empty slot (an entry that
    // is not a valid description is logged and left empty, so later entries keep their index).
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::optional<maps_detail::NameIndex> index_;
};
