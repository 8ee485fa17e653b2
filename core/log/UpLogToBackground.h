#pragma once
// The game side's event reports to the event-report service (AppConfig::uplog_url): one when
// the application starts (event "1") and one after an update (event "2"). A report is a JSON
// object (event, channelId, developTag, model, childChannel; text values escaped, characters
// outside ASCII as \u escapes), passed through the keyed text scrambler with AppConfig's
// encryptKey and posted through the registered poster (the application registers the
// network layer's HttpUtils post at start-up); the answer is ignored. Main thread.
#include <ctime>
#include <functional>
#include <string>

class UpLogToBackground {
public:
    // What the SDK facade reports about the install: channel id, device id and sub-channel id.
    struct SdkIds {
        std::string channelId;
        std::string deviceId;
        std::string subChannelId;
    };

    // Posts a body to a URL and forgets the answer.
    using Poster = std::function<void(const std::string& url, const std::string& body)>;
    // Sets the one poster (an empty one unsets it).
    static void SetPoster(Poster poster);

    static void OnAppStart(const SdkIds& ids);
    static void OnAppUpdate(const SdkIds& ids);
    // Scrambles the report and posts it; any failure (also a missing poster) is written to the
    // engine's error log as "UpLoggToHttp error=" followed by its description.
    static void UpLoggToHttp(const std::string& report);
    // The report before scrambling; the model is the device model name.
    static std::string EventReport(const std::string& event, const SdkIds& ids, const std::string& model);

    // Local wall-clock milliseconds since 1970-01-01 00:00.
    static double GetNowTime();
    // A local date-time plus milliseconds, in ms since 1970-01-01 00:00 of the same clock.
    static double GetTime(const std::tm& localTime, int32_t milliseconds = 0);
};
