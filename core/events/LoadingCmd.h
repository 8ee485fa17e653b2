#pragma once
// Names of the game loading screen's named events.
#include <string>

class LoadingCmd {
public:
    static inline const std::string Loading_Progress = "Loading_onProgress";
    static inline const std::string Loading_Close = "Loading_onClose";
    static inline const std::string Loading_Tips = "Loading_onTips";
    static inline const std::string Loading_Warning = "Loading_onWarning";
};
