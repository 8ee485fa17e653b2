#pragma once
// The one publisher bridge: init sets up the publisher client (Quillon::QuillonSDK::Init with
// the package name) and returns the bridge; the six reports check their texts and call the
// client (the same checks and calls as QuiSdkSDKManager's, which uses the statics below);
// every other operation gives the fixed answers shared with the platform bridge's stub.
//
// The report checks: a text equal to "" stops the report. A level that is not a whole 32-bit
// number is logged and that report not sent. Main thread.
#include <string>

#include "sdk/SDKFixedAnswers.h"
#include "sdk/quisdk/IQUISDK.h"

namespace QUISDK::Platform {

class QUISDKForDefault : public VelaCommon::SDKAgent::SDKFixedAnswers<Interface::IQUISDK> {
public:
    Interface::IQUISDK* init(const std::string& packageName) override;
    void getIsQuiPackage() override {}
    void SelectGameServer(const std::string& serverID, const std::string& serverName) override {
        ReportServer(serverID, serverName);
    }
    void CreateGameRole(const std::string& roleID, const std::string& roleName) override { ReportRole(roleID, roleName); }
    void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) override {
        ReportEnterGame(roleId, roleName, level);
    }
    void RoleLevelUpgrade(const std::string& level) override { ReportLevelUp(level); }
    void Feedback(const std::string& area) override { ReportFeedback(area); }
    void TrackEvent(const std::string& eventName, const std::string& data) override { ReportEvent(eventName, data); }

    static void ReportServer(const std::string& serverID, const std::string& serverName);
    static void ReportRole(const std::string& roleID, const std::string& roleName);
    static void ReportEnterGame(const std::string& roleId, const std::string& roleName, const std::string& level);
    static void ReportLevelUp(const std::string& level);
    static void ReportFeedback(const std::string& area);
    // The name with the one-entry map name -> data.
    static void ReportEvent(const std::string& eventName, const std::string& data);
};

}  // namespace QUISDK::Platform
