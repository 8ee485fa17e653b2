/*
 * Reads the grid settings from JSON, where a missing or malformed cell size or spacing keeps its
 * present value.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
Vector2 ReadPair(const json::Value& fields, const char* key, Vector2 fallback) {
    const json::Value& v = json::Member(fields, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

void GridLayoutGroup::OnDeserialize(const json::Value& fields) {
    const int64_t c = json::ReadInt(fields, "constraint", static_cast<int32_t>(constraint_));
    // Numbers outside 0 to 2 leave the constraint as it was.
    if (c >= 0 && c <= 2) constraint_ = static_cast<Constraint>(c);
    // Clamped in 64 bits before narrowing, so 0 becomes 1 and 5000000000 becomes INT32_MAX instead
    // of wrapping.
    SetConstraintCount(static_cast<int32_t>(std::clamp<int64_t>(json::ReadInt(fields, "constraintCount", constraintCount_), 1, INT32_MAX)));
    cellSize_ = ReadPair(fields, "cellSize", cellSize_);
    spacing_ = ReadPair(fields, "spacing", spacing_);
}

}  // namespace engine
