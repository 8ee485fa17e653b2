#pragma once
// The publisher SDK agent (tag "quisdk"): the role, server, feedback and tracking reports and
// the account parameter go to the publisher client through QuiSdkSDKManager; login and logout
// stay with the game (logout quits the application). The channel and device id come from the
// handler (the device id from the device tool when the handler has none). The listener
// events do nothing.
//
// Nothing in start-up registers it: a build that wants it registers it under "quisdk" before
// the SDK agent service is initialised. init applies the publisher settings of the handler's
// SDK configuration text ("quillonEndpoint", "quillonApiKey") before the client starts. Hold it in a std::shared_ptr (the manager keeps it as
// a weak listener). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/BaseSDKAgent.h"
#include "sdk/quisdk/QuiSdkSDKListener.h"
#include "sdk/quisdk/QuiSdkSDKManager.h"

namespace QUISDK {

class QuiSdkAgent : public VelaCommon::SDKAgent::Agent::BaseSDKAgent,
                    public Interface::QuiSdkSDKListener,
                    public std::enable_shared_from_this<QuiSdkAgent> {
public:
    using Base = VelaCommon::SDKAgent::Agent::BaseSDKAgent;

    void init(VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr handler) override;
    void login(const std::string&) override {}
    void stopSession() override {}
    // Sets isExit and asks the engine to quit; the handler hears nothing.
    void logout() override;
    std::string getChannelId() override;
    std::string getDeviceID() override;
    std::string getCustomParam() override;
    void copyToClipboard(const std::string& str) override;
    void SelectGameServer(const std::string& serverID, const std::string& serverName) override;
    void CreateGameRole(const std::string& roleID, const std::string& roleName) override;
    void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) override;
    void RoleLevelUpgrade(const std::string& level) override;
    void Feedback(const std::string& area) override;
    void TrackEvent(const std::string& eventName, const std::string& data) override;

    // To the handler when one is set.
    void onCallSucceed(int32_t action, int32_t code, const std::string& result);
    void onCallFail(int32_t action, int32_t code, const std::string& result) override;

    void OnInit(const std::string&) override {}
    void OnLogin(const std::string&) override {}
    void OnLogout(const std::string&) override {}
    void OnPush(const std::string&) override {}
    void OnError(const std::string&) override {}

    bool isExit() const { return isExit_; }
    // The manager; null before init or once its object is gone.
    QuiSdkSDKManager* manager() const { return QuiSdksdk.get(); }

private:
    engine::Ref<QuiSdkSDKManager> QuiSdksdk;
    bool isExit_ = false;
};

}  // namespace QUISDK
