#pragma once
// The download service of one copy: a scene component on its own object "_HttpLoader" (kept
// across scene loads) with a class-wide instance, and the static operations the callers use.
// Every frame it hands the unzip worker's results to their tasks (UncompressManager::OnUpdate).
// Destroying it (Dispose, or its object going) releases the download manager: the worker ends
// and the requests in progress are aborted. Main thread only.
//
// A single instance per copy: created by Initialize, released by Dispose.
//
// Callbacks, all on the main thread: finish (task, code) once per download, code eOK on
// success or the failure; progress (2, tip, fraction); save-size (saved bytes, total bytes).
// The task carries the custom id, the last error text and the state code.
#include <cstdint>
#include <string>

#include "net/HttpLoadMgr.h"
#include "platform/engine/scene/Component.h"

namespace VelaNet {

template <class Policy>
class BasicHttpLoader : public engine::Component {
public:
    static constexpr const char* Tag = "_HttpLoader";
    using FinishCallback = typename BasicHttpLoadMgr<Policy>::FinishCallback;
    using ProgressCallback = typename BasicHttpLoadMgr<Policy>::ProgressCallback;
    using SaveSizeCallback = typename BasicHttpLoadMgr<Policy>::SaveSizeCallback;

    // When no instance exists: creates the object and its component and the download manager,
    // sets the storage folder and base URL and creates the folder when missing (a failure is
    // logged). Nothing while an instance exists. Needs a running engine (logged without one).
    static void Initialize(const std::string& storagePath, const std::string& baseUrl);
    // The live component, or null before Initialize and after Dispose.
    static BasicHttpLoader* Instance();

    // The whole body in one piece, no resume (overall time-out DownloadLimits::wholeTimeoutSeconds).
    // fileLength > 0 and a non-empty fileCRC (Base64 of the SHA-1) are checked before the file
    // is put in place; a zip is unpacked into unzipPath (the storage folder when empty).
    // Without an instance the download ends at once with eError (logged).
    static void DownloadSmall(const std::string& url, const std::string& resourceName, const std::string& customId,
                              FinishCallback onFinish, ProgressCallback onProgress = {},
                              SaveSizeCallback onSaveSize = {}, const std::string& unzipPath = {},
                              int64_t fileLength = 0, const std::string& fileCRC = {});
    // Streamed to disk in fragments of STREAM_FRAGMENT bytes, resuming from an existing ".tmp".
    static void DownloadLarge(const std::string& url, const std::string& resourceName, const std::string& customId,
                              FinishCallback onFinish, ProgressCallback onProgress = {},
                              SaveSizeCallback onSaveSize = {}, const std::string& unzipPath = {},
                              int64_t fileLength = 0, const std::string& fileCRC = {});
    // Streamed; the URL is used as given; resume as needResume says.
    static void DownloadWithUrl(const std::string& url, const std::string& resourceName, const std::string& customId,
                                FinishCallback onFinish, ProgressCallback onProgress, SaveSizeCallback onSaveSize,
                                bool needResume, const std::string& unzipPath = {}, int64_t fileLength = 0,
                                const std::string& fileCRC = {});

    // Releases the download manager at once, destroys the scene object (end of frame) and
    // clears the instance. Nothing without an instance.
    static void Dispose();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static void Start(const char* what, const std::string& url, const std::string& resourceName,
                      const std::string& customId, FinishCallback onFinish, ProgressCallback onProgress,
                      SaveSizeCallback onSaveSize, const std::string& unzipPath, int64_t fileLength,
                      const std::string& fileCRC, int32_t fragmentSize, bool needResume, bool joinBaseUrl);

    static engine::Ref<BasicHttpLoader> instance_;  // null once its object is destroyed
};

extern template class BasicHttpLoader<GameSideDownloads>;
extern template class BasicHttpLoader<LauncherSideDownloads>;

using HttpLoader = BasicHttpLoader<GameSideDownloads>;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpLoader = VelaNet::BasicHttpLoader<VelaNet::LauncherSideDownloads>;
}  // namespace VelaCommon::HTTP
