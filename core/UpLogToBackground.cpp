#include "core/UpLogToBackground.h"

#include <exception>

#include "core/AppConfig.h"
#include "core/GameUtil.h"
#include "core/Json.h"
#include "core/TimerUtils.h"
#include "net/HttpUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

void UpLogToBackground::OnAppStart(const SdkIds& ids) { UpLoggToHttp(EventReport("1", ids, engine::SystemInfo::deviceModel())); }

void UpLogToBackground::OnAppUpdate(const SdkIds& ids) { UpLoggToHttp(EventReport("2", ids, engine::SystemInfo::deviceModel())); }

std::string UpLogToBackground::EventReport(const std::string& event, const SdkIds& ids, const std::string& model) {
    VelaJson::JsonDict d;
    d.emplace_back("event", event);
    d.emplace_back("channelId", ids.channelId);
    d.emplace_back("developTag", ids.deviceId);
    d.emplace_back("model", model);
    d.emplace_back("childChannel", ids.subChannelId);
    return VelaJson::Json::Serialize(VelaJson::JsonValue(std::move(d)), /*isUnicode=*/true);
}

void UpLogToBackground::UpLoggToHttp(const std::string& report) {
    try {
        const AppConfig& config = AppConfig::Instance();
        std::string body = GameUtil::passport_encrypt(report, config.encryptKey);
        VelaNet::HttpUtils::HttpPosReq(config.uplog_url, body, [](bool, int32_t, const std::string&) {});
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UpLoggToHttp error:") + e.what());
    }
}

double UpLogToBackground::GetNowTime() { return VelaTimer::TimerUtils::GetNowTime(); }

double UpLogToBackground::GetTime(const std::tm& localTime, int32_t milliseconds) {
    return VelaTimer::TimerUtils::GetTime(localTime, milliseconds);
}
