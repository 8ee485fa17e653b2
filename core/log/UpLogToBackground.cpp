/*
 * Builds the start and update event reports and sends them: EventReport makes the JSON text, and
 * UpLoggToHttp scrambles it and hands it to the poster, which SetPoster must have stored
 * beforehand. The two time functions only forward to TimerUtils.
 */
#include "core/log/UpLogToBackground.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/base/Guard.h"
#include "core/config/AppConfig.h"
#include "core/data/Json.h"
#include "core/scene/GameUtil.h"
#include "core/timers/TimerUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {
// Built on first use, so SetPoster may run during static initialization without meeting an
// unconstructed object.
UpLogToBackground::Poster& poster() {
    static UpLogToBackground::Poster p;
    return p;
}
}  // namespace

void UpLogToBackground::SetPoster(Poster p) { poster() = std::move(p); }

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
    // The checks throw so that they reach the log by the same path as a failure in the scrambler
    // or the poster. The report is then lost; nothing here keeps it for a retry.
    Guard::Run("UpLoggToHttp error:", [&] {
        const AppConfig* config = AppConfig::Instance();
        if (!config) throw std::runtime_error("no application configuration (AppConfig)");
        std::string body = GameUtil::passport_encrypt(report, config->encryptKey);
        // Calling an empty std::function would throw too, but its text would not name the cause.
        if (!poster()) throw std::runtime_error("no HTTP poster is registered");
        poster()(config->uplog_url, body);
    });
}

double UpLogToBackground::GetNowTime() { return VelaTimer::TimerUtils::GetNowTime(); }

double UpLogToBackground::GetTime(const std::tm& localTime, int32_t milliseconds) {
    return VelaTimer::TimerUtils::GetTime(localTime, milliseconds);
}
