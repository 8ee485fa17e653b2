#pragma once
// The publisher client's stored values: the engine's stored settings (each write saved at
// once) and the outside launcher's registry values under the current user's
// "Software\Quillon<package name>" (Windows only; elsewhere every value is missing and the
// default applies). Main thread.
#include <cstdint>
#include <string>

namespace VelaJson {
class JsonData;
}

namespace Quillon {

class SdkStorage {
public:
    static constexpr const char* kRegistryRoot = "Software\\Quillon";
    static constexpr const char* kIpcJsonKey = "IPC_JSON_DATA";

    static void SetPref(const std::string& key, const std::string& value);
    static void SetPref(const std::string& key, const char* value) { SetPref(key, std::string(value)); }
    static void SetPref(const std::string& key, int32_t value);
    static void SetPref(const std::string& key, float value);
    // The stored value, or the default when the key is absent.
    static std::string GetPref(const std::string& key, const std::string& fallback);
    static std::string GetPref(const std::string& key, const char* fallback) { return GetPref(key, std::string(fallback)); }
    static int32_t GetPref(const std::string& key, int32_t fallback);
    static float GetPref(const std::string& key, float fallback);

    // The launcher's value `key` under the package's subkey; the default when the subkey
    // ("RegistryKey DOES NOT EXIST") or the value ("Key DOES NOT EXIST") is missing. The value
    // itself is never logged.
    static std::string GetRegistryValue(const std::string& key, const std::string& fallback);

    // Stores the tree's JSON text under "IPC_JSON_DATA". [tree != null]
    static void SaveIpcJsonData(const VelaJson::JsonData& tree);
};

}  // namespace Quillon
