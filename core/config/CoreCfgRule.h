#pragma once
// The rules both readers of the packaged core configuration "Cfg/CoreCfg" apply: the game
// side's AppSetting and the launcher's LaunchSetting read the same file and must resolve it to
// the same folders and resource names. Stateless; any thread (the check logs through the
// engine's log).
#include <string>
#include <string_view>

#include "core/data/TypeRegistry.h"

class CoreCfgRule {
public:
    // Why a configured path would lead out of the folder it is joined to, or null when it stays
    // inside: a path joined to a folder gives that path itself when it is absolute (a leading
    // "/" or "\", or a drive letter), and a ".." part climbs above the folder ("/" and "\" both
    // separate parts). The empty path is the folder itself.
    static const char* OutsideReason(std::string_view path);
    // Whether the path names a folder strictly below the one it is joined to: inside it, and
    // with at least one part other than "" and "." (so "", "." and "./" name the folder itself).
    static bool NamesSubfolder(std::string_view path);
    // The packaged resource name of a configuration file: folder and file joined with "/",
    // every "\" made "/", and the file name's extension dropped (its text from the first "."
    // on). Dots in the folder stay: ("conf.v2", "app.json") gives "conf.v2/app".
    static std::string PackagedName(std::string_view folder, std::string_view file);

    // Checks the text members of a described record mapped from the JSON object in text: a
    // member whose JSON value is not a string, and a path member (isPathKey) whose value
    // OutsideReason refuses, is logged as an error naming resource and the key, and gets its
    // default from defaults. Text that is not a JSON object changes nothing.
    static void CheckTextValues(std::string_view text, const VelaUtils::TypeInfo& type, void* record,
                                const void* defaults, bool (*isPathKey)(std::string_view key),
                                std::string_view resource);
    template <class T>
    static void CheckTextValues(std::string_view text, T& record, bool (*isPathKey)(std::string_view key),
                                std::string_view resource) {
        static const T defaults{};
        CheckTextValues(text, VelaUtils::TypeOf<T>(), &record, &defaults, isPathKey, resource);
    }
};
