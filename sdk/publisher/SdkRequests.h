#pragma once
// The named publisher requests. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/publisher/SdkRequest.h"
#include "sdk/publisher/SdkTypes.h"

namespace Quillon {

class SdkRequests {
public:
    static std::shared_ptr<SdkRequest> Create(const std::string& eventName, std::optional<Dict> data);

    static std::shared_ptr<SdkRequest> Online();                                // "online"
    static std::shared_ptr<SdkRequest> TrackingInstall();                       // "tracking-install"
    static std::shared_ptr<SdkRequest> TrackingOpen();                          // "tracking-open"
    static std::shared_ptr<SdkRequest> TrackingServer();                        // "tracking-server"
    static std::shared_ptr<SdkRequest> TrackingRole();                          // "tracking-role"
    static std::shared_ptr<SdkRequest> TrackingOpenServer(int32_t level);       // level
    // trackingCustomerEvent = name, data = DictToString(values)
    static std::shared_ptr<SdkRequest> TrackingCustomerEvent(const std::string& name, const Dict& values);
    static std::shared_ptr<SdkRequest> Feedback(const std::string& area);       // area

    // "{" + " key:value " per entry in order + "}"; nothing escaped ("{}" when empty).
    static std::string DictToString(const Dict& values);
};

}  // namespace Quillon
