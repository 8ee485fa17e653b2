/*
 * Turns description members into engine values, falling back as a whole: the colour and vector
 * readers share Numbers, which checks the array's shape, and one bad entry rejects the entire
 * member.
 */
#include "world/scripts/ScriptFields.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace SceneScriptFields {
namespace {
// The numbers of an array member of 'min' to 'max' numbers; false otherwise.
bool Numbers(const engine::json::Value& fields, std::string_view key, size_t min, size_t max, float out[4]) {
    // On false, out may already hold the first entries, so callers must drop it. Entries past the
    // array's end keep the caller's preset: [1, 0.5, 0] read as a colour keeps alpha 1. max must
    // not exceed 4, the size of out.
    const engine::json::Value& v = engine::json::Member(fields, key);
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

engine::Color ReadColor(const engine::json::Value& fields, std::string_view key, engine::Color fallback) {
    float n[4] = {0, 0, 0, 1};
    if (!Numbers(fields, key, 3, 4, n)) return fallback;
    return {n[0], n[1], n[2], n[3]};
}

engine::Color32 ReadColor32(const engine::json::Value& fields, std::string_view key, engine::Color32 fallback) {
    float n[4] = {0, 0, 0, 255};
    if (!Numbers(fields, key, 3, 4, n)) return fallback;
    // Clamped before the cast because converting a float outside the byte range is undefined; the
    // fraction is cut off, so 300 gives 255 and 127.9 gives 127.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
    return {byte(n[0]), byte(n[1]), byte(n[2]), byte(n[3])};
}

engine::Vector2 ReadVector2(const engine::json::Value& fields, std::string_view key, engine::Vector2 fallback) {
    float n[4] = {};
    if (!Numbers(fields, key, 2, 2, n)) return fallback;
    return {n[0], n[1]};
}

engine::Vector3 ReadVector3(const engine::json::Value& fields, std::string_view key, engine::Vector3 fallback) {
    float n[4] = {};
    if (!Numbers(fields, key, 3, 3, n)) return fallback;
    return {n[0], n[1], n[2]};
}

std::shared_ptr<engine::Shader> ReadShader(const engine::json::Value& fields, std::string_view key,
                                           std::shared_ptr<engine::Shader> fallback) {
    const std::string name = engine::json::ReadString(fields, key, "");
    if (name.empty()) return fallback;
    if (auto found = engine::Shader::Find(name)) return found;
    return std::make_shared<engine::Shader>(name);
}

}  // namespace SceneScriptFields
