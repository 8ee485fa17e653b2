#pragma once
// The two copies of the resumable downloads (VelaNet for the game, VelaCommon::HTTP for the
// launcher) are one implementation; a policy type holds where they differ:
//   - an error while preparing a request (making the folders, opening the temporary file):
//     the game copy logs it and still sends the request (whose writes then fail, so it ends
//     with eError); the launcher copy logs it and ends the download with eError at once;
//   - stopping the unzip worker: the game copy logs a failure to stop it, the launcher's does not;
//   - the folder and unzip helpers each copy calls (they behave the same; the folder helpers
//     throw std::filesystem::filesystem_error, which the downloads catch and report).
// Everything else, the codes and the callbacks included, is shared.
#include <atomic>
#include <functional>
#include <string>

#include "core/io/FileUtils.h"
#include "core/io/UncompressUtils.h"

namespace VelaCommon::HTTP::Utils {

// The launcher's own folder and unzip helpers.
class HttpUtils {
public:
    // "\" made "/", the text after the last "/" cut, and that folder made (RecursionCreateFolder).
    // Throws std::filesystem::filesystem_error when the folder cannot be made.
    static void CheckFileSavePath(const std::string& path) { VelaCommon::Utils::FileUtils::CheckFileSavePath(path); }
    // Nothing when the folder exists; else "\" made "/", a plain file of the folder's name
    // deleted, and the folder made with its parents. Throws as above.
    static void RecursionCreateFolder(const std::string& path) {
        VelaCommon::Utils::FileUtils::RecursionCreateFolder(path);
    }
};

class UncompressUtils {
public:
    // Entries as UTF-8, count / total reported before each named entry, 2048-byte blocks, no
    // entry written outside the folder; false (logged) for a missing or damaged archive, a
    // failed write or a raised cancel flag. Any thread.
    static bool UnZip(const std::string& zipFile, const std::string& folder, const std::function<void(float)>& progress,
                      const std::atomic<bool>* cancel = nullptr) {
        return VelaUtils::UncompressUtils::UnZip(zipFile, folder, progress, cancel);
    }
};

}  // namespace VelaCommon::HTTP::Utils

namespace VelaNet {

struct GameSideDownloads {
    static constexpr const char* kName = "VelaNet";
    static constexpr bool kPrepareErrorEndsDownload = false;
    static constexpr bool kLogStopError = true;
    static void CheckFileSavePath(const std::string& path) { VelaUtils::FileUtils::CheckFileSavePath(path); }
    static void CreateFolder(const std::string& folder) { VelaUtils::FileUtils::RecursionCreateFolder(folder); }
    static bool UnZip(const std::string& zipFile, const std::string& folder, const std::function<void(float)>& progress,
                      const std::atomic<bool>* cancel) {
        return VelaUtils::UncompressUtils::UnZip(zipFile, folder, progress, cancel);
    }
};

struct LauncherSideDownloads {
    static constexpr const char* kName = "VelaCommon.HTTP";
    static constexpr bool kPrepareErrorEndsDownload = true;
    static constexpr bool kLogStopError = false;
    static void CheckFileSavePath(const std::string& path) {
        VelaCommon::HTTP::Utils::HttpUtils::CheckFileSavePath(path);
    }
    static void CreateFolder(const std::string& folder) {
        VelaCommon::HTTP::Utils::HttpUtils::RecursionCreateFolder(folder);
    }
    static bool UnZip(const std::string& zipFile, const std::string& folder, const std::function<void(float)>& progress,
                      const std::atomic<bool>* cancel) {
        return VelaCommon::HTTP::Utils::UncompressUtils::UnZip(zipFile, folder, progress, cancel);
    }
};

}  // namespace VelaNet
