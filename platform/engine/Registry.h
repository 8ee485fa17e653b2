#pragma once
// The current user's registry values as the engine's platform offers them. Only the Windows
// player and editor have a registry; everywhere else every key is missing, so callers fall
// back to their defaults. The values live per engine (DeviceInfo::registryCurrentUser), which
// tests and the runner fill. Main thread.
#include <string>

namespace engine {

class Registry {
public:
    enum class Lookup { Found, NoKey, NoValue };

    // Looks up value `name` under `subkey` of the current user; `out` is set only when found.
    [[nodiscard]] static Lookup GetCurrentUserValue(const std::string& subkey, const std::string& name, std::string& out);
    // Sets a value (kept whatever the platform; read only where a registry exists).
    static void SetCurrentUserValue(const std::string& subkey, const std::string& name, const std::string& value);
    // Whether the running platform has a registry.
    static bool Available();
};

}  // namespace engine
