#pragma once
// A plain record of log settings.
#include <string>

struct LogSetting {
    bool isdevelop = false;
    std::string clientlog_url;
    std::string clientVersion = "1";
    std::string resVersion = "1";
};
