/*
 * Looks shader property ids up by name and remembers each answer in a function-local map.
 */
#include "presentation/parts/ShaderPropertyHelpr.h"

#include "platform/engine/render/Shader.h"

std::map<std::string, int32_t, std::less<>>& ShaderPropertyHelpr::cache() {
    static std::map<std::string, int32_t, std::less<>> cachePropertyId;
    return cachePropertyId;
}

int32_t ShaderPropertyHelpr::getPropertyId(const std::string& name) {
    // Answered before the map is touched, so -1 for an empty name is never cached.
    if (name.empty()) return -1;
    auto& ids = cache();
    if (auto at = ids.find(name); at != ids.end()) return at->second;
    const int32_t id = engine::Shader::PropertyToID(name);
    ids.emplace(name, id);
    return id;
}
