#include "sdk/quisdk/QuiSdkAgent.h"

#include "platform/engine/Application.h"
#include "platform/engine/CopyBuffer.h"
#include "sdk/publisher/SdkSettings.h"
#include "sdk/quisdk/QuiSdkSDKManager.h"

namespace QUISDK {

void QuiSdkAgent::init(VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr handler) {
    Base::init(std::move(handler));
    // The publisher endpoint and key may come with the build's SDK configuration.
    if (_handler) Quillon::SdkSettings::ConfigureFromJson(_handler->getSDKCfg());
    std::shared_ptr<Interface::QuiSdkSDKListener> self = weak_from_this().lock();
    QuiSdksdk = QuiSdkSDKManager::Initialize(self);
}

void QuiSdkAgent::logout() {
    isExit_ = true;
    engine::Application::Quit();
}

std::string QuiSdkAgent::getChannelId() { return _handler ? _handler->getDefaultChannel() : Base::getChannelId(); }

std::string QuiSdkAgent::getDeviceID() {
    std::string id = _handler ? _handler->getDefaultDeviceID() : std::string();
    return id.empty() ? Base::getDeviceID() : id;
}

std::string QuiSdkAgent::getCustomParam() { QuiSdkSDKManager* m = manager();
    return m ? m->getGameParam() : Base::getCustomParam(); }

void QuiSdkAgent::copyToClipboard(const std::string& str) { engine::CopyBuffer::SetText(str); }

void QuiSdkAgent::SelectGameServer(const std::string& serverID, const std::string& serverName) {
    if (QuiSdkSDKManager* m = manager()) m->SelectGameServer(serverID, serverName);
}
void QuiSdkAgent::CreateGameRole(const std::string& roleID, const std::string& roleName) {
    if (QuiSdkSDKManager* m = manager()) m->CreateGameRole(roleID, roleName);
}
void QuiSdkAgent::EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) {
    if (QuiSdkSDKManager* m = manager()) m->EnterGame(roleId, roleName, level);
}
void QuiSdkAgent::RoleLevelUpgrade(const std::string& level) {
    if (QuiSdkSDKManager* m = manager()) m->RoleLevelUpgrade(level);
}
void QuiSdkAgent::Feedback(const std::string& area) {
    if (QuiSdkSDKManager* m = manager()) m->Feedback(area);
}
void QuiSdkAgent::TrackEvent(const std::string& eventName, const std::string& data) {
    if (QuiSdkSDKManager* m = manager()) m->TrackEvent(eventName, data);
}

void QuiSdkAgent::onCallSucceed(int32_t action, int32_t code, const std::string& result) {
    if (auto handler = _handler) handler->onCallSucceed(action, code, result);
}

void QuiSdkAgent::onCallFail(int32_t action, int32_t code, const std::string& result) {
    if (auto handler = _handler) handler->onCallFail(action, code, result);
}

}  // namespace QUISDK
