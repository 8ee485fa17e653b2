#pragma once
// The launcher's version integer and the small file operations of the updater.
//
// A dotted version text of up to three groups ("1.2.3") is held as one signed 64-bit integer
// in which each group is worth 1000 times the group to its right: 1.2.3 is 1002003, 2.10 is
// 2010, the empty text is 0. Versions compare as plain integers. Stateless; any thread except
// GetNowTime (main thread: it reads the engine's wall clock).
#include <cstdint>
#include <string>
#include <string_view>

namespace VelaLauncher::Version::Utils {

class VersionHelper {
public:
    // The version integer of a dotted text; the empty text is 0. Each group must be a whole
    // decimal number from 0 to 999 (digits only), and there are at most six groups (the
    // integer's range). [else std::invalid_argument naming the group; "1.a", "1.1000", "1..2",
    // "-1" are refused]
    static int64_t strToVersion(std::string_view text);
    // As strToVersion, but a refused text counts as 0: false and the reason in error.
    static bool TryStrToVersion(std::string_view text, int64_t& version, std::string& error);
    // The dotted text of a version integer: the groups from the highest non-zero one down,
    // without padding (1002003 "1.2.3", 1000000 "1.0.0", 2003 "2.3"); 0 (or less) the empty
    // text.
    static std::string intToStrVersion(int64_t version);
    // Milliseconds since 1970-01-01 00:00 of the local clock (the engine's wall clock), with
    // the fraction.
    static double GetNowTime();

    // The whole text of the file; the empty text when it is missing or cannot be read.
    static std::string LoadFile(const std::string& path);
    // Creates the folders, then writes the content followed by a line end, replacing the
    // file. False (logged) when it cannot be written.
    static bool SaveFile(const std::string& path, std::string_view content);
    // Deletes the file when it exists; false (logged) when it exists and cannot be deleted.
    static bool DelFile(const std::string& path);
    // Whether a regular file is at the path.
    static bool IsFileExists(const std::string& path);
};

}  // namespace VelaLauncher::Version::Utils
