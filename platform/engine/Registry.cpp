/*
 * Answers lookups from a two-level map, subkey then name, in the current engine's device info, or
 * in one static stand-by while no engine runs. Only reads check the platform: a value set on
 * another platform is stored, yet looks up as NoKey.
 */
#include "platform/engine/Registry.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
DeviceInfo& Info() {
    static DeviceInfo fallback;  // read when no engine runs
    Engine* e = Engine::Current();
    return e ? e->device() : fallback;
}
}  // namespace

bool Registry::Available() {
    RuntimePlatform p = Info().platform;
    return p == RuntimePlatform::WindowsPlayer || p == RuntimePlatform::WindowsEditor;
}

Registry::Lookup Registry::GetCurrentUserValue(const std::string& subkey, const std::string& name, std::string& out) {
    if (!Available()) return Lookup::NoKey;
    const auto& keys = Info().registryCurrentUser;
    auto key = keys.find(subkey);
    if (key == keys.end()) return Lookup::NoKey;
    auto value = key->second.find(name);
    if (value == key->second.end()) return Lookup::NoValue;
    out = value->second;
    return Lookup::Found;
}

void Registry::SetCurrentUserValue(const std::string& subkey, const std::string& name, const std::string& value) {
    // Creates the subkey on first use and overwrites a value already under that name.
    Info().registryCurrentUser[subkey][name] = value;
}

}  // namespace engine
