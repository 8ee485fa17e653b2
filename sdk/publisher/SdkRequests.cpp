#include "sdk/publisher/SdkRequests.h"

namespace Quillon {

std::shared_ptr<SdkRequest> SdkRequests::Create(const std::string& eventName, std::optional<Dict> data) {
    return SdkRequest::Builder(eventName).SetParams(std::move(data)).Build();
}

std::shared_ptr<SdkRequest> SdkRequests::Online() { return Create("online", std::nullopt); }
std::shared_ptr<SdkRequest> SdkRequests::TrackingInstall() { return Create("tracking-install", std::nullopt); }
std::shared_ptr<SdkRequest> SdkRequests::TrackingOpen() { return Create("tracking-open", std::nullopt); }
std::shared_ptr<SdkRequest> SdkRequests::TrackingServer() { return Create("tracking-server", std::nullopt); }
std::shared_ptr<SdkRequest> SdkRequests::TrackingRole() { return Create("tracking-role", std::nullopt); }

std::shared_ptr<SdkRequest> SdkRequests::TrackingOpenServer(int32_t level) {
    return Create("tracking-open-server", Dict{{"level", std::to_string(level)}});
}

std::shared_ptr<SdkRequest> SdkRequests::TrackingCustomerEvent(const std::string& name, const Dict& values) {
    return Create("tracking-customer-event", Dict{{"trackingCustomerEvent", name}, {"data", DictToString(values)}});
}

std::shared_ptr<SdkRequest> SdkRequests::Feedback(const std::string& area) {
    return Create("feedback", Dict{{"area", area}});
}

std::string SdkRequests::DictToString(const Dict& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) text += " " + key + ":" + value + " ";
    return text + "}";
}

}  // namespace Quillon
