/*
 * Builds a small JSON report from the SDK glue's values and posts it to the configured address.
 * UpdateSetting and SDKExtensions have to be set up before the first report.
 */
#include "launcher/start/UpLogToBackground.h"

#include <exception>

#include "core/data/Json.h"
#include "core/data/JsonValue.h"
#include "launcher/sdk/SDKExtensions.h"
#include "launcher/setting/UpdateSetting.h"
#include "net/WebTools.h"
#include "platform/engine/Log.h"

namespace VelaLauncher {

namespace {
// Gives the value with its quotes and escapes: a"b becomes "a\"b".
std::string Quoted(const std::string& value) { return VelaJson::Json::Serialize(VelaJson::JsonValue(value)); }
}  // namespace

void UpLogToBackground::OnAppStart() { UpLoggToHttp(ReportText("1")); }

void UpLogToBackground::OnAppUpdate() { UpLoggToHttp(ReportText("2")); }

// Joined by hand so that the key order is fixed and no blanks appear; every value goes through
// Quoted.
std::string UpLogToBackground::ReportText(const std::string& event) {
    // SDKExtensions::GetSubChannelId already answers "0" for an empty sub-channel.
    return "{\"event\":" + Quoted(event) + ",\"channelId\":" + Quoted(SDK::SDKExtensions::GetChannelId()) +
           ",\"developTag\":" + Quoted(SDK::SDKExtensions::GetDeviceID()) +
           ",\"model\":" + Quoted(SDK::SDKExtensions::GetDeviceModel()) +
           ",\"childChannel\":" + Quoted(SDK::SDKExtensions::GetSubChannelId()) + "}";
}

// Exceptions raised while sending end here, because OnAppStart runs inside the launcher's Awake
// and OnAppUpdate just before the hand-over.
void UpLogToBackground::UpLoggToHttp(const std::string& text) {
    try {
        const std::string url = Setting::UpdateSetting::Instance()->UpLogUrl();
        if (url.empty()) {
            // Not configured: nothing to send to, which is no failure of the report.
            engine::Debug::LogWarning("UpLogToBackground: the configuration has no uplog_url; the report is not sent");
            return;
        }
        VelaCommon::HTTP::WebTools::HttpPosReq(
            url, text,
            [](bool ok, int32_t code, const std::string&) {
                // The callback captures nothing, so it can run after the launcher component is
                // gone.
                if (!ok) engine::Debug::LogWarning("UpLogToBackground: the report was not taken, code " + std::to_string(code));
            },
            kTimeout);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UpLoggToHttp error:") + e.what());
    }
}

}  // namespace VelaLauncher
