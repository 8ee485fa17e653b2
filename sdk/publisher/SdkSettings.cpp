#include "sdk/publisher/SdkSettings.h"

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

void SdkSettings::Reset() {
    EndpointValue() = kDefaultEndpoint;
    ApiKeyValue() = kDefaultApiKey;
}

}  // namespace Quillon
