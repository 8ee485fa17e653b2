#pragma once
// The publisher client's entry: each operation forwards to SDKCore::Instance. Main thread.
#include <cstdint>
#include <string>

#include "sdk/publisher/SdkTypes.h"

namespace Quillon {

class QuillonSDK {
public:
    // Logs "packagName: " and the name, then SDKCore::Init.
    static void Init(const std::string& packageName);
    static void TrackEvent(const std::string& eventName, const Dict& values);
    static void SelectGameServer(const std::string& serverId, const std::string& serverName);
    static void CreateGameRole(const std::string& roleId, const std::string& roleName);
    static void EnterGame(const std::string& roleId, const std::string& roleName, int32_t level);
    static void RoleLevelUpgrade(int32_t level);
    static void Feedback(const std::string& area);
    static std::string GetAccountId();
    static std::string GetToken();
};

}  // namespace Quillon
