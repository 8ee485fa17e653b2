#pragma once
// A component on a bundle's root object that lists a set of shaders, so a shader is found by
// name without the engine's own lookup; the same shape as the atlas map (its list keeps the
// atlas map's field names). The UI plug-in factory hands it out for an object.
//
// AltasName and Sprites are set when the object is built (in a prefab description
// {"type": "ShaderMap", "AltasName": "ui", "Sprites": ["Rhom Shaders/UI/OutlineEx", null]})
// and before the first lookup by name: the name index is built once. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"
#include "resources/maps/IShaderMap.h"
#include "resources/maps/NameIndex.h"

namespace engine {
class GameObject;
}

class ShaderMap : public engine::Component, public VelaCommon::UI::Interface::IShaderMap {
public:
    std::string AltasName;
    std::vector<std::shared_ptr<engine::Shader>> Sprites;  // entries may be null

    // The object's shader map; null when the object is null or has none.
    static ShaderMap* GetShaderMap(engine::GameObject* obj);

    // Builds the index from each non-null shader's lower-cased name; nothing once it exists.
    void Initlize() override;
    // Sprites[index]; null when index < 0 or past the end.
    std::shared_ptr<engine::Shader> GetSprite(int32_t index) override;
    // Builds the index when needed; the shader whose lower-cased name equals id (callers pass
    // lower-case names), null when none.
    std::shared_ptr<engine::Shader> GetSprite(const std::string& id) override;
    const std::string& GetAltasName() const override { return AltasName; }

protected:
    // "AltasName": text; "Sprites": shader names, null for an empty slot (an entry that is not a
    // text is logged and left empty, so later entries keep their index).
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::optional<maps_detail::NameIndex> index_;
};
