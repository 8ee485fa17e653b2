#include "sdk/publisher/SdkStorage.h"

#include "core/data/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Registry.h"
#include "sdk/publisher/SDKCore.h"

namespace Quillon {

void SdkStorage::SetPref(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

void SdkStorage::SetPref(const std::string& key, int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

void SdkStorage::SetPref(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
    engine::PlayerPrefs::Save();
}

std::string SdkStorage::GetPref(const std::string& key, const std::string& fallback) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key, fallback) : fallback;
}

int32_t SdkStorage::GetPref(const std::string& key, int32_t fallback) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key, fallback) : fallback;
}

float SdkStorage::GetPref(const std::string& key, float fallback) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetFloat(key, fallback) : fallback;
}

std::string SdkStorage::GetRegistryValue(const std::string& key, const std::string& fallback) {
    const std::string subkey = std::string(kRegistryRoot) + SDKCore::Instance()->GetPackageName();
    std::string value;
    switch (engine::Registry::GetCurrentUserValue(subkey, key, value)) {
        case engine::Registry::Lookup::Found: return value;
        case engine::Registry::Lookup::NoKey: engine::Debug::Log("RegistryKey DOES NOT EXIST"); return fallback;
        case engine::Registry::Lookup::NoValue: engine::Debug::Log("Key DOES NOT EXIST"); return fallback;
    }
    return fallback;
}

void SdkStorage::SaveIpcJsonData(const VelaJson::JsonData& tree) {
    SetPref(kIpcJsonKey, VelaJson::Json::ToJson(&tree));
}

}  // namespace Quillon
