#pragma once
// The platform SDK's callback object and the bridge's one entry. Initialize sets the bridge up
// once: it finds or makes the scene object "(lumetsdk_callback)" (kept across scene loads),
// puts this component on it, keeps the listener, and makes the SDK for the running platform:
// LumetSDKForAndroid on Android, LumetSDKForDefault everywhere else. Later calls return the
// same SDK and keep the first listener.
//
// The Android side answers through engine messages to "(lumetsdk_callback)", each with one
// text (the SDK's JSON), which reach the listener unchanged:
//   OnInitSuc -> OnInitSuc      OnInlogS -> OnLoginSuc     OnSwitchLogin -> OnSwitchLogin
//   OnOutlog -> OnLogout        OnPush -> OnPush           OnPluginSuc -> OnPluginSuc
// A message that arrives while no listener is set (or after it went away) is dropped.
//
// The listener is held weakly: it is the platform agent, owned by the SDK agent service.
// Initialize runs under a class lock (the bridge is made once even if two callers race);
// messages arrive on the main thread through the engine.
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/scene/Component.h"
#include "sdk/lumet/ILumetSDK.h"
#include "sdk/lumet/ILumetSDKListener.h"

namespace LumetSDK {

class LumetSDKService : public engine::Component {
public:
    static constexpr const char* kCallbackObject = "(lumetsdk_callback)";
    using SDKPtr = std::shared_ptr<Interface::ILumetSDK>;
    using ListenerPtr = std::shared_ptr<Interface::ILumetSDKListener>;

    // The SDK in use, set up on the first call; the listener of later calls is ignored. Null
    // (logged) only when no engine runs to hold the callback object. Main thread.
    static SDKPtr Initialize(const ListenerPtr& listener);
    // The component made by Initialize; null before, and after its engine went away.
    static LumetSDKService* Instance() { return _instance.get(); }

    LumetSDKService();

    // Sets the listener and sets the SDK up again (a new bridge for the running platform).
    void init(const ListenerPtr& listener);
    // Sets the listener only.
    void initListener(const ListenerPtr& listener);

    const SDKPtr& sdk() const { return _sdk; }
    // The listener; null when none is set or it went away.
    ListenerPtr listener() const { return _listener.lock(); }

private:
    // A new SDK for the running platform, set up.
    static SDKPtr MakeSDK();
    // Passes the text to the listener's event; nothing without a listener.
    void Forward(void (Interface::ILumetSDKListener::*event)(const std::string&), const engine::Variant& text);

    static inline engine::Ref<LumetSDKService> _instance;
    static inline std::mutex _lock;
    SDKPtr _sdk;
    std::weak_ptr<Interface::ILumetSDKListener> _listener;
};

}  // namespace LumetSDK
