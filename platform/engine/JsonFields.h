#pragma once
// The engine's JSON (scene and prefab descriptions, component fields, stored settings) is the
// nlohmann library's ordered_json, which keeps object members in the order of the text. This
// header names that type and adds the two things the library leaves to its user: a parse that
// never throws and bounds nesting, and member reads that fall back instead of throwing when a
// member is missing or has another type. Include <nlohmann/json.hpp> where values are used.
// Pure functions: any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

using Value = nlohmann::ordered_json;

// Deepest nesting Parse accepts: the top-level value is at depth 0, its items at depth 1.
inline constexpr int kMaxDepth = 256;

// Parses UTF-8 text. nullopt on a syntax error, ill-formed UTF-8, trailing text or nesting
// deeper than kMaxDepth; *error (when given) then says what and where.
[[nodiscard]] std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// object[key]; a shared null value when object is not an object or has no such member.
const Value& Member(const Value& object, std::string_view key);
// The array object[key]; a shared empty array when the member is missing or not an array.
const Value& Items(const Value& object, std::string_view key);

// object[key] as the type, or fallback when the member is missing or of another JSON type.
// Numbers read as either form: an integer read of 2.7 gives 2, a float read of 3 gives 3.
bool ReadBool(const Value& object, std::string_view key, bool fallback);
float ReadFloat(const Value& object, std::string_view key, float fallback);
int64_t ReadInt(const Value& object, std::string_view key, int64_t fallback);
std::string ReadString(const Value& object, std::string_view key, const std::string& fallback);

}  // namespace engine::json
