#pragma once
// The resolved folders every other service reads. All empty until AppSetting is built; they
// keep their texts after AppSetting::Release. Main thread.
#include <string>

class AppPath {
public:
    static inline std::string RootPath;
    static inline std::string ScriptPath;
    static inline std::string LogPath;
    static inline std::string UserCfgPath;
    static inline std::string ClientTrace;
    static inline std::string ResPath;
    static inline std::string ConfigPath;
    static inline std::string MapNavConfigPath;
    static inline std::string MapAreaConfigPath;
};
