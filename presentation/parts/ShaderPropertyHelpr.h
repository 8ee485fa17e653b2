#pragma once
// The cache of shader property ids by name, shared by the role parts, the material effects,
// the occlusion boxes and the entity colour changes: each name is turned into the engine's
// property id once and then answered from the cache. Main thread.
#include <cstdint>
#include <map>
#include <string>

class ShaderPropertyHelpr {
public:
    // The engine's property id for the name, computed on first use and kept; -1 for an empty
    // name.
    static int32_t getPropertyId(const std::string& name);
    // How many names are cached.
    static size_t cachedCount() { return cache().size(); }

private:
    static std::map<std::string, int32_t, std::less<>>& cache();
};
