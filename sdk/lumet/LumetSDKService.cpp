// The component is both the bridge's holder and the target of the Android side's messages: it
// answers the six message names with handlers registered at construction, so a copy found on
// an existing "(lumetsdk_callback)" answers them too. _instance is set only by Initialize, so a
// component that a scene brought along is taken over (not mistaken for a set-up bridge).
#include "sdk/lumet/LumetSDKService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "sdk/lumet/LumetSDKForAndroid.h"
#include "sdk/lumet/LumetSDKForDefault.h"

namespace LumetSDK {

using Interface::ILumetSDKListener;

LumetSDKService::LumetSDKService() {
    struct Route {
        const char* message;
        void (ILumetSDKListener::*event)(const std::string&);
    };
    static const Route kRoutes[] = {
        {"OnInitSuc", &ILumetSDKListener::OnInitSuc},
        {"OnInlogS", &ILumetSDKListener::OnLoginSuc},
        {"OnSwitchLogin", &ILumetSDKListener::OnSwitchLogin},
        {"OnOutlog", &ILumetSDKListener::OnLogout},
        {"OnPush", &ILumetSDKListener::OnPush},
        {"OnPluginSuc", &ILumetSDKListener::OnPluginSuc},
    };
    for (const Route& r : kRoutes)
        RegisterMessage(r.message, [this, event = r.event](const engine::Variant& text) { Forward(event, text); });
}

LumetSDKService::SDKPtr LumetSDKService::MakeSDK() {
    SDKPtr sdk;
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        sdk = std::make_shared<Platform::LumetSDKForAndroid>();
    else
        sdk = std::make_shared<Platform::LumetSDKForDefault>();
    sdk->init();
    return sdk;
}

LumetSDKService::SDKPtr LumetSDKService::Initialize(const ListenerPtr& listener) {
    std::lock_guard lock(_lock);
    if (LumetSDKService* existing = _instance.get(); existing && !existing->IsDestroyed()) return existing->_sdk;
    engine::GameObject* object = engine::GameObject::Find(kCallbackObject);
    if (!object) object = engine::GameObject::Create(kCallbackObject);
    if (!object) {
        engine::Debug::LogError("LumetSDKService: no engine to hold " + std::string(kCallbackObject) +
                                "; the platform SDK is not set up");
        return nullptr;
    }
    engine::DontDestroyOnLoad(object);
    LumetSDKService* service = object->GetComponent<LumetSDKService>();
    if (!service) service = object->AddComponent<LumetSDKService>();
    _instance = service;
    service->_listener = listener;
    service->_sdk = MakeSDK();
    return service->_sdk;
}

void LumetSDKService::init(const ListenerPtr& listener) {
    _listener = listener;
    _sdk = MakeSDK();
}

void LumetSDKService::initListener(const ListenerPtr& listener) { _listener = listener; }

void LumetSDKService::Forward(void (ILumetSDKListener::*event)(const std::string&), const engine::Variant& text) {
    if (ListenerPtr l = _listener.lock()) ((*l).*event)(text.AsText());
}

}  // namespace LumetSDK
