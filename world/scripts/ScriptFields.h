#pragma once
// Reads of the field kinds the scene scripts take from their scene and template descriptions:
// colours as [r, g, b] or [r, g, b, a] (floats 0..1, or bytes 0..255 for Color32), vectors as
// arrays of numbers, shaders by name. A member that is missing or of another shape leaves the
// fallback. Main thread.
#include <memory>
#include <string_view>

#include "platform/engine/JsonFields.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Shader.h"

namespace SceneScriptFields {

engine::Color ReadColor(const engine::json::Value& fields, std::string_view key, engine::Color fallback);
engine::Color32 ReadColor32(const engine::json::Value& fields, std::string_view key, engine::Color32 fallback);
engine::Vector2 ReadVector2(const engine::json::Value& fields, std::string_view key, engine::Vector2 fallback);
engine::Vector3 ReadVector3(const engine::json::Value& fields, std::string_view key, engine::Vector3 fallback);
// The registered shader named by the member; a new unregistered shader of that name when the
// build has none registered (the material then names it); fallback when there is no name.
std::shared_ptr<engine::Shader> ReadShader(const engine::json::Value& fields, std::string_view key,
                                           std::shared_ptr<engine::Shader> fallback);

}  // namespace SceneScriptFields
