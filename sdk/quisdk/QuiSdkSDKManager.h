#pragma once
// The publisher bridge's manager: a scene component on "(QuiSdk_callback)" (found or made,
// kept across scene loads) that owns the bridge (QUISDKForDefault, set up once with the
// package name) and forwards the publisher agent's reports to it. Initialize runs under the
// class lock; a later call returns the same manager and ignores its listener. Param, wind,
// CommandLine and CommandLineArgs are kept for the publisher side and read by nothing.
// Main thread.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"
#include "sdk/quisdk/IQUISDK.h"
#include "sdk/quisdk/QuiSdkSDKListener.h"

namespace QUISDK {

class QuiSdkSDKManager : public engine::Component {
public:
    static constexpr const char* kCallbackObject = "(QuiSdk_callback)";
    using ListenerPtr = std::shared_ptr<Interface::QuiSdkSDKListener>;

    // Null only without a running engine (logged).
    static QuiSdkSDKManager* Initialize(const ListenerPtr& listener);

    // The publisher client's account id, "," and its token.
    std::string getGameParam();
    void SelectGameServer(const std::string& serverID, const std::string& serverName);
    void CreateGameRole(const std::string& roleID, const std::string& roleName);
    void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level);
    void RoleLevelUpgrade(const std::string& level);
    void Feedback(const std::string& area);
    void TrackEvent(const std::string& eventName, const std::string& data);

    // Stores the listener and sets the bridge up; initListener only stores it.
    void init(const ListenerPtr& listener);
    void initListener(const ListenerPtr& listener);

    std::string Param;
    std::string wind;
    std::string CommandLine;
    std::vector<std::string> CommandLineArgs;
    std::string packageName = "com.vantor.pc";

    bool isInit() const { return isInit_; }
    Interface::IQUISDK* sdk() const { return _sdk.get(); }

private:
    void initSdk();

    static inline engine::Ref<QuiSdkSDKManager> _instance;
    static inline std::mutex _lock;
    bool isInit_ = false;
    std::unique_ptr<Interface::IQUISDK> _sdk;
    std::weak_ptr<Interface::QuiSdkSDKListener> _listener;
};

}  // namespace QUISDK
