#pragma once
// The agent tags under which SDK agents are registered with SDKAgentService.
namespace VelaCommon::SDKAgent::Enum {

struct SDKType {
    static constexpr const char* DEBUG = "debug";
    // Declared; no agent exists for it.
    static constexpr const char* GANYSDK = "ganysdk";
    // The platform SDK agent.
    static constexpr const char* U8SDK = "u8sdk";
    // The publisher SDK agent.
    static constexpr const char* QUISDK = "quisdk";
};

}  // namespace VelaCommon::SDKAgent::Enum
