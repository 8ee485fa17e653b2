#pragma once
// The publisher client's session: the package name, the account id and token the outside
// launcher left (read lazily), the chosen server and the current role, and the reports that
// turn each facade call into publisher requests. No report waits for its reply; results come
// back through request callbacks in later frames. Nothing is reported to the caller as a
// failure: request failures reach the callbacks and the log only.
//
// A process-wide singleton (Instance); Clear puts it back to its first state (tests). Main
// thread.
#include <cstdint>
#include <string>

#include "sdk/publisher/SdkRequest.h"
#include "sdk/publisher/SdkTypes.h"

namespace VelaJson {
class JsonData;
}

namespace Quillon {

class SDKCore {
public:
    static constexpr const char* kInstallKey = "isInstall";
    // The levels with a milestone event, as "L<level>/" entries.
    static constexpr const char* kMilestones = "L10/L25/L30/L40/L42/L70/L80/L90/L100/L110/L130/L135/L140/L150/";

    static SDKCore* Instance();

    // Stores the package name, makes the task host, starts the heartbeat (once) and reports
    // the install or the open. May run again: the name is replaced and the report repeated.
    void Init(const std::string& packageName);
    void TrackingInstall();
    void TrackingOpen();
    // Custom event "tracking-customer-event" with the values rendered by DictToString.
    void TrackEvent(const std::string& name, const Dict& values);
    void SelectGameServer(const std::string& serverId, const std::string& serverName);
    void CreateGameRole(const std::string& roleId, const std::string& roleName);
    void EnterGame(const std::string& roleId, const std::string& roleName, int32_t level);
    void RoleLevelUpgrade(int32_t level);
    // Asks for the feedback page and opens its data.url when it is an http(s) URL.
    void Feedback(const std::string& area);
    // Cached once non-empty; an empty value is read from the launcher again on the next call.
    std::string GetAccountId();
    std::string GetToken();
    // Stores the tree's JSON text under "IPC_JSON_DATA"; null logs "JSON is null".
    void SaveIpcJson(const VelaJson::JsonData* tree);
    // Does nothing (the platform analytics hook).
    void LogPlatformEvent(const std::string& name, const Dict& params);

    const std::string& GetPackageName() const { return packageName; }
    const std::string& GetServerId() const { return serverId; }
    const std::string& GetServerName() const { return serverName; }
    const std::string& GetRoleId() const { return roleId; }
    const std::string& GetRoleName() const { return roleName; }

    // The "ipc" reply handler, attached to the enter-game report.
    SdkRequest::Callback defaultCallback;

    static void Clear();

private:
    SDKCore();

    std::string packageName;
    std::string accountId;
    std::string token;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
};

}  // namespace Quillon
