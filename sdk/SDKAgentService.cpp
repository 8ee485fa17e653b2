#include "sdk/SDKAgentService.h"

namespace VelaCommon::SDKAgent {

std::string SDKAgentService::GetCpuInfo() { return {}; }

}  // namespace VelaCommon::SDKAgent
