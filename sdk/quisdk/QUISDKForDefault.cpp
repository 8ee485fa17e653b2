#include "sdk/quisdk/QUISDKForDefault.h"

#include <charconv>
#include <optional>

#include "platform/engine/Log.h"
#include "sdk/publisher/QuillonSDK.h"

namespace QUISDK::Platform {
namespace {

// The level text as a whole 32-bit number (an optional sign, digits, nothing else); logged
// and nullopt otherwise.
std::optional<int32_t> ReadLevel(const std::string& text, const char* report) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) {
        engine::Debug::LogError(std::string(report) + ": level \"" + text +
                                "\" is not a whole 32-bit number; the report is not sent");
        return std::nullopt;
    }
    return value;
}

}  // namespace

Interface::IQUISDK* QUISDKForDefault::init(const std::string& packageName) {
    Quillon::QuillonSDK::Init(packageName);
    return this;
}

void QUISDKForDefault::ReportServer(const std::string& serverID, const std::string& serverName) {
    if (serverID != "" && serverName != "") Quillon::QuillonSDK::SelectGameServer(serverID, serverName);
}

void QUISDKForDefault::ReportRole(const std::string& roleID, const std::string& roleName) {
    if (roleID != "" && roleName != "") Quillon::QuillonSDK::CreateGameRole(roleID, roleName);
}

void QUISDKForDefault::ReportEnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) {
    if (roleId == "" || roleName == "" || level == "") return;
    if (auto value = ReadLevel(level, "EnterGame")) Quillon::QuillonSDK::EnterGame(roleId, roleName, *value);
}

void QUISDKForDefault::ReportLevelUp(const std::string& level) {
    if (level == "") return;
    if (auto value = ReadLevel(level, "RoleLevelUpgrade")) Quillon::QuillonSDK::RoleLevelUpgrade(*value);
}

void QUISDKForDefault::ReportFeedback(const std::string& area) {
    if (area != "") Quillon::QuillonSDK::Feedback(area);
}

void QUISDKForDefault::ReportEvent(const std::string& eventName, const std::string& data) {
    if (eventName != "") Quillon::QuillonSDK::TrackEvent(eventName, Quillon::Dict{{eventName, data}});
}

}  // namespace QUISDK::Platform
