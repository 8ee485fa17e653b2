#include "platform/engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace engine {
namespace {
// [x, y, w, h]; the fallback when the member is absent, false when it is there but not four numbers.
bool ReadRect(const json::Value& description, const char* key, Rect& out) {
    const json::Value& v = json::Member(description, key);
    if (v.is_null()) return true;
    if (!v.is_array() || v.size() != 4) return false;
    for (const json::Value& item : v)
        if (!item.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromDescription(const json::Value& description) {
    const json::Value& name = json::Member(description, "name");
    if (!name.is_string()) {
        Debug::LogError("sprite description has no text \"name\"");
        return nullptr;
    }
    Rect rect, uv{0, 0, 1, 1};
    if (!ReadRect(description, "rect", rect) || !ReadRect(description, "uv", uv)) {
        Debug::LogError("sprite '" + name.get<std::string>() + "': \"rect\" and \"uv\" must be four numbers [x, y, w, h]");
        return nullptr;
    }
    return std::make_shared<Sprite>(name.get<std::string>(), rect, uv);
}

}  // namespace engine
