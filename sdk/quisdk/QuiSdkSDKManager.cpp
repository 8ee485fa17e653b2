#include "sdk/quisdk/QuiSdkSDKManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "sdk/publisher/QuillonSDK.h"
#include "sdk/quisdk/QUISDKForDefault.h"

namespace QUISDK {

using Platform::QUISDKForDefault;

QuiSdkSDKManager* QuiSdkSDKManager::Initialize(const ListenerPtr& listener) {
    std::lock_guard lock(_lock);
    if (QuiSdkSDKManager* existing = _instance.get(); existing && !existing->IsDestroyed()) return existing;
    engine::GameObject* object = engine::GameObject::Find(kCallbackObject);
    if (!object) object = engine::GameObject::Create(kCallbackObject);
    if (!object) {
        engine::Debug::LogError("QuiSdkSDKManager: no engine to hold " + std::string(kCallbackObject) +
                                "; the publisher SDK is not set up");
        return nullptr;
    }
    engine::DontDestroyOnLoad(object);
    QuiSdkSDKManager* manager = object->GetComponent<QuiSdkSDKManager>();
    if (!manager) manager = object->AddComponent<QuiSdkSDKManager>();
    _instance = manager;
    manager->_listener = listener;
    manager->initSdk();
    return manager;
}

void QuiSdkSDKManager::initSdk() {
    if (isInit_) return;
    _sdk = std::make_unique<QUISDKForDefault>();
    _sdk->init(packageName);
    isInit_ = true;
}

void QuiSdkSDKManager::init(const ListenerPtr& listener) {
    _listener = listener;
    initSdk();
}

void QuiSdkSDKManager::initListener(const ListenerPtr& listener) { _listener = listener; }

std::string QuiSdkSDKManager::getGameParam() {
    return Quillon::QuillonSDK::GetAccountId() + "," + Quillon::QuillonSDK::GetToken();
}

void QuiSdkSDKManager::SelectGameServer(const std::string& serverID, const std::string& serverName) {
    QUISDKForDefault::ReportServer(serverID, serverName);
}
void QuiSdkSDKManager::CreateGameRole(const std::string& roleID, const std::string& roleName) {
    QUISDKForDefault::ReportRole(roleID, roleName);
}
void QuiSdkSDKManager::EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) {
    QUISDKForDefault::ReportEnterGame(roleId, roleName, level);
}
void QuiSdkSDKManager::RoleLevelUpgrade(const std::string& level) { QUISDKForDefault::ReportLevelUp(level); }
void QuiSdkSDKManager::Feedback(const std::string& area) { QUISDKForDefault::ReportFeedback(area); }
void QuiSdkSDKManager::TrackEvent(const std::string& eventName, const std::string& data) {
    QUISDKForDefault::ReportEvent(eventName, data);
}

}  // namespace QUISDK
