#include "sdk/publisher/SdkSettings.h"

#include "core/data/Json.h"
#include "platform/engine/Log.h"

namespace Quillon {
namespace {
std::string& EndpointValue() {
    static std::string value = SdkSettings::kDefaultEndpoint;
    return value;
}
std::string& ApiKeyValue() {
    static std::string value = SdkSettings::kDefaultApiKey;
    return value;
}
}  // namespace

const std::string& SdkSettings::Endpoint() { return EndpointValue(); }
const std::string& SdkSettings::ApiKey() { return ApiKeyValue(); }

bool SdkSettings::IsAcceptedEndpoint(const std::string& endpoint) {
    if (endpoint.rfind("https://", 0) == 0) return true;
    // Plain HTTP only to this machine (a local test endpoint): tokens never cross a network
    // in the clear.
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix = local;
        if (endpoint.rfind(prefix, 0) == 0 &&
            (endpoint.size() == prefix.size() || endpoint[prefix.size()] == ':' || endpoint[prefix.size()] == '/'))
            return true;
    }
    return false;
}

bool SdkSettings::Configure(const std::string& endpoint, const std::string& apiKey) {
    if (!endpoint.empty() && !IsAcceptedEndpoint(endpoint)) {
        engine::Debug::LogError("SdkSettings: endpoint " + endpoint +
                                " is not an https:// URL (plain http only to 127.0.0.1 or localhost); kept " +
                                EndpointValue());
        return false;
    }
    if (!endpoint.empty()) EndpointValue() = endpoint;
    if (!apiKey.empty()) ApiKeyValue() = apiKey;
    return true;
}

bool SdkSettings::ConfigureFromJson(const std::string& sdkConfig) {
    using VelaJson::JsonData;
    if (sdkConfig.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    auto tree = VelaJson::Json::ToObject(sdkConfig);
    if (!tree || tree->kind() != JsonData::Kind::Object) {
        engine::Debug::LogWarning("SdkSettings: the SDK configuration is not a JSON object; the publisher settings stay");
        return false;
    }
    auto text = [&](const char* key) {
        const JsonData* node = tree->Get(key);
        return node && node->kind() == JsonData::Kind::String ? node->ToString() : std::string();
    };
    return Configure(text("quillonEndpoint"), text("quillonApiKey"));
}

void SdkSettings::Reset() {
    EndpointValue() = kDefaultEndpoint;
    ApiKeyValue() = kDefaultApiKey;
}

}  // namespace Quillon
