#pragma once
// The action groups passed with every SDK result (the `action` of ISDKAgentHandler).
#include <cstdint>

namespace VelaCommon::SDKAgent::Enum {

struct SDKAPIType {
    // Initialisation, login, account switch, logout.
    static constexpr int32_t USER = 1;
    static constexpr int32_t PUSH = 3;
    static constexpr int32_t Plugin = 4;
};

}  // namespace VelaCommon::SDKAgent::Enum
