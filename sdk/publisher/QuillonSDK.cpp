#include "sdk/publisher/QuillonSDK.h"

#include "platform/engine/Log.h"
#include "sdk/publisher/SDKCore.h"

namespace Quillon {

void QuillonSDK::Init(const std::string& packageName) {
    engine::Debug::Log("packagName: " + packageName);
    SDKCore::Instance()->Init(packageName);
}
void QuillonSDK::TrackEvent(const std::string& eventName, const Dict& values) {
    SDKCore::Instance()->TrackEvent(eventName, values);
}
void QuillonSDK::SelectGameServer(const std::string& serverId, const std::string& serverName) {
    SDKCore::Instance()->SelectGameServer(serverId, serverName);
}
void QuillonSDK::CreateGameRole(const std::string& roleId, const std::string& roleName) {
    SDKCore::Instance()->CreateGameRole(roleId, roleName);
}
void QuillonSDK::EnterGame(const std::string& roleId, const std::string& roleName, int32_t level) {
    SDKCore::Instance()->EnterGame(roleId, roleName, level);
}
void QuillonSDK::RoleLevelUpgrade(int32_t level) { SDKCore::Instance()->RoleLevelUpgrade(level); }
void QuillonSDK::Feedback(const std::string& area) { SDKCore::Instance()->Feedback(area); }
std::string QuillonSDK::GetAccountId() { return SDKCore::Instance()->GetAccountId(); }
std::string QuillonSDK::GetToken() { return SDKCore::Instance()->GetToken(); }

}  // namespace Quillon
