#pragma once
// The SDK agent service. Only the processor query exists so far: no SDK agent can be set
// yet, so it reports the empty text. Main thread.
#include <string>

namespace VelaCommon::SDKAgent {

class SDKAgentService {
public:
    // The processor description of the current SDK agent; "" while no agent is set.
    static std::string GetCpuInfo();
};

}  // namespace VelaCommon::SDKAgent
