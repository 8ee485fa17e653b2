#pragma once
// The download manager of one copy: the storage folder, the base URL, the unzip worker and the
// set-up of every download (Download). Made by HttpLoader::Initialize (which starts the
// worker) and released with the loader. Main thread only.
//
// Set-up of a download:
//   1. the resource name must name a file below the storage folder: an empty name, an absolute
//      one, a ".." component (with "/" or "\" as separators) or a name ending in a separator
//      ends the download with eError (logged) before anything is touched;
//   2. a URL that starts neither with "http://" nor "https://" is joined to the base URL by
//      plain concatenation (when the caller asks for it);
//   3. the target is the storage folder joined with the name; a name whose text after its
//      last '.' is not "zip" is not unzipped (its length and digest, when given, are still
//      checked); a zip without an unzip folder is unpacked into the storage folder;
//   4. a task is made and requested.
// Every download's finish callback runs once: inside Download for a refused set-up or a file
// already there without checks, otherwise on a later frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/HttpLoadTask.h"
#include "net/UncompressManager.h"

namespace VelaNet {

template <class Policy>
class BasicHttpLoadMgr {
public:
    using Task = BasicHttpLoadTask<Policy>;
    using FinishCallback = typename BasicHttpDownloader<Policy>::FinishCallback;
    using SaveSizeCallback = typename BasicHttpDownloader<Policy>::SaveSizeCallback;
    using ProgressCallback = HttpRequestBase::ProgressCallback;

    // The live manager, or null before HttpLoader::Initialize and after its release.
    static BasicHttpLoadMgr* Instance();
    // Makes the manager (and starts its unzip worker) when there is none; owner names the
    // loader component it belongs to. Main thread.
    static BasicHttpLoadMgr& Create(const void* owner);
    // Ends the unzip worker (see UncompressManager::End), aborts the requests in progress (their
    // finish, eAborted, follows when the HTTP client delivers it) and forgets the manager.
    // Nothing without one. Main thread.
    static void Release();

    // Time limits for the downloads made from now on (both copies' settings are separate).
    static void SetLimits(const DownloadLimits& limits);
    static const DownloadLimits& Limits();

    // Whether the name stays below the storage folder; why not otherwise.
    static bool CheckResourceName(std::string_view name, std::string& why);

    const void* owner() const { return owner_; }
    const std::string& StoragePath() const { return storagePath_; }
    void SetStoragePath(std::string path) { storagePath_ = std::move(path); }
    const std::string& BaseURL() const { return baseUrl_; }
    void SetBaseURL(std::string url) { baseUrl_ = std::move(url); }
    BasicUncompressManager<Policy>& UncompressMgr() { return *uncompress_; }
    // Tasks of this manager still alive (in flight, being checked, or kept by a caller).
    size_t ActiveCount();

    // The set-up above. fragmentSize 0: in one piece; > 0: streamed. joinBaseUrl: step 2.
    void Download(const std::string& url, const std::string& resourceName, const std::string& customId,
                  FinishCallback onFinish, ProgressCallback onProgress, SaveSizeCallback onSaveSize,
                  const std::string& unzipPath, int64_t fileLength, const std::string& fileCRC, int32_t fragmentSize,
                  bool needResume, bool joinBaseUrl);

    // A download refused before it is made: a task that only carries the custom id and the
    // error ends with code inside this call (logged).
    static void Refuse(const std::string& customId, const FinishCallback& onFinish, HttpLoadCode code,
                       const std::string& error);

    ~BasicHttpLoadMgr();

private:
    explicit BasicHttpLoadMgr(const void* owner);
    static DownloadLimits& LimitsSlot();

    const void* owner_;
    std::string storagePath_;
    std::string baseUrl_;
    std::shared_ptr<BasicUncompressManager<Policy>> uncompress_;
    std::vector<std::weak_ptr<Task>> tasks_;  // for the abort at release

    static std::unique_ptr<BasicHttpLoadMgr> instance_;
};

extern template class BasicHttpLoadMgr<GameSideDownloads>;
extern template class BasicHttpLoadMgr<LauncherSideDownloads>;

using HttpLoadMgr = BasicHttpLoadMgr<GameSideDownloads>;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpLoadMgr = VelaNet::BasicHttpLoadMgr<VelaNet::LauncherSideDownloads>;
}  // namespace VelaCommon::HTTP
