#pragma once
// The launcher's launch and update event reports: one JSON object without blanks holding the
// texts "event" ("1" launch, "2" update finished), "channelId" (the sub-channel when set, else
// the channel), "developTag" (the device id), "model" (the device model) and "childChannel"
// (the sub-channel, "0" when empty), in that order, sent as the plain UTF-8 body of a POST to
// the current configuration's uplog_url with a time-out of 20 s. The reply is ignored, and a
// report that cannot go out is logged: reports never stop the start-up (without a uplog_url
// nothing is sent, with a warning). Values are written as
// JSON strings with their escapes, so a value holding a quote stays one value. Main thread.
#include <string>

namespace VelaLauncher {

class UpLogToBackground {
public:
    static constexpr double kTimeout = 20.0;

    static void OnAppStart();
    static void OnAppUpdate();
    // The report text of the event ("1" or "2") from the SDK glue's current values.
    static std::string ReportText(const std::string& event);
    // Sends the text unchanged to uplog_url.
    static void UpLoggToHttp(const std::string& text);
};

}  // namespace VelaLauncher
