#pragma once
// One file downloaded over HTTP into its temporary file (the target path + ".tmp"), checked and
// moved into place. Two forms:
//   - in one piece (fragment size 0): the body is collected by the client and written on the
//     main thread once its status has passed the check; for small files;
//   - streamed (fragment size > 0): the body is written to the temporary file on the HTTP
//     client's worker thread as its fragments arrive, so memory stays at a few fragments
//     whatever the file's size and however long the main thread stalls; the main thread only
//     sees progress and the end. With resume, an existing temporary file of L bytes is
//     continued with "Range: bytes=L-".
//
// No byte is written before the response's status and headers are checked, so an error page
// never enters the temporary file: 200 is written (for a range request the file starts again
// from zero instead of being appended to), 206 is appended (its Content-Range must start at
// the offset asked for), 416 and "accept-ranges: none" end with eDontSupportResume (the
// temporary file is deleted, so the next request starts from zero), any other status ends with
// eError. A download that fails part way keeps what it wrote, for the next resume.
//
// A downloader must be owned by a std::shared_ptr (make_shared): a request in flight keeps it
// alive until its finish. Everything but the worker-side writes runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/DownloadPolicy.h"
#include "net/HttpRequestBase.h"

namespace VelaNet {

// Time limits of the downloads (a setting of the download manager).
struct DownloadLimits {
    double connectTimeoutSeconds = 10;  // every download
    // A streamed download has no overall time-out: it ends with eTimedOut when fewer than
    // lowSpeedBytesPerSecond bytes per second arrive for lowSpeedSeconds seconds in a row.
    int64_t lowSpeedBytesPerSecond = 1024;
    int32_t lowSpeedSeconds = 30;
    double wholeTimeoutSeconds = 60;  // a download in one piece, overall; 0: none
};

namespace detail {
class TmpFileSink;  // the open temporary file, shared with the client's worker thread
}

template <class Policy>
class BasicHttpDownloader : public HttpRequestBase, public std::enable_shared_from_this<BasicHttpDownloader<Policy>> {
public:
    // Called once per request on the main thread with the downloader and the final code.
    using FinishCallback = std::function<void(BasicHttpDownloader& task, HttpLoadCode code)>;
    // (saved bytes of the file, its total length), whenever the saved size grew and the total
    // is known.
    using SaveSizeCallback = std::function<void(int64_t saved, int64_t total)>;

    // filename: the target path. fileLength > 0: the expected length in bytes (0: unknown).
    // fileCRC: the expected digest, Base64 of the SHA-1 (empty: none).
    BasicHttpDownloader(std::string url, std::string filename, FinishCallback onFinish, int64_t fileLength = 0,
                        std::string fileCRC = {});
    ~BasicHttpDownloader() override;

    // Prepares the temporary file and sends the request. fragmentSize 0: in one piece; > 0:
    // streamed in fragments of that many bytes, resuming an existing temporary file when
    // needResume. A temporary file that already has the expected length finishes at once with
    // eFileExists (inside this call; nothing is sent). False when the downloader still has an
    // open file (logged), a request is in progress, no HTTP client exists, or (launcher copy)
    // the temporary file cannot be prepared; LastError tells which. The game copy logs a
    // preparation error and still sends, and the download then ends with eError.
    [[nodiscard]] bool RequestDownload(int32_t fragmentSize, bool needResume);
    // Requests again with the same fragment size and resume flag while RetryCount is below
    // max (counting it up). Otherwise, or when the request is refused, aborts any request,
    // closes the file and returns false.
    [[nodiscard]] bool Retry(int32_t max);
    // Ends the request in progress; its finish (eAborted) follows at a later pump of the client.
    void Abort();

    const std::string& Url() const { return url_; }
    const std::string& Filename() const { return filename_; }
    const std::string& TempPath() const { return tempPath_; }
    int64_t FileLength() const { return fileLength_; }
    int64_t FileOffset() const { return fileOffset_; }  // where the current request resumes
    const std::string& FileCRC() const { return fileCRC_; }
    int32_t StreamFragmentSize() const { return streamFragmentSize_; }
    int32_t RetryCount() const { return retryCount_; }
    bool IsRequestInProgress() const { return isRequestInProgress_; }
    bool IsFileOpen() const { return file_ != nullptr; }
    bool IsTotalSizeKnown() const { return totalSize_ >= 0; }
    int64_t TotalSize() const { return totalSize_; }  // the whole file's length; -1 unknown
    int64_t SavedSize() const { return savedSize_; }  // bytes of the file written so far

    void SetSaveSizeCallback(SaveSizeCallback callback) { onSaveSize_ = std::move(callback); }
    void SetLimits(const DownloadLimits& limits) { limits_ = limits; }

protected:
    void OnReceived(const http::Response& response) override;
    void OnResponseFinish(HttpLoadCode code) override;
    void OnResponseWrite(std::span<const uint8_t> body) override;
    void OnDownloadProgress(int64_t received, int64_t total) override;
    // Moves the temporary file onto the target name in one step (the old target is replaced,
    // or, when the move fails, kept). False with LastError set when it failed or there was no
    // temporary file.
    virtual bool onSaveFile();
    // The finish step. This plain form: eDownloadOK and eFileExists check the expected length
    // and digest (the digest on this thread: use the task form for large files), delete a file
    // that fails (eFileLengthError, eCRCError) and move a good one into place; then Complete.
    virtual void OnDownloadFinish(HttpLoadCode code);

    // Stores the code and calls the finish callback (what it throws is logged).
    void Complete(HttpLoadCode code);
    // Deletes the temporary file when there is one; why (when given) goes to the log.
    void DeleteTemp(const std::string& why);
    // The temporary file's length; -1 when it is missing.
    int64_t TempLength() const;
    // The fraction of the file that is saved, 0 while the total is unknown.
    float SavedFraction(int64_t received, int64_t total) const;
    // The share of the whole progress that the download phase takes (a task that unzips
    // afterwards reports its download as 0..0.5).
    virtual float DownloadShare() const { return 1.0f; }

private:
    bool Send();
    void CloseFile();
    void NoticeSize(int64_t saved, int64_t total);

    std::string url_;
    std::string filename_;
    std::string tempPath_;
    int64_t fileLength_ = 0;
    int64_t fileOffset_ = 0;
    std::string fileCRC_;
    int32_t streamFragmentSize_ = 0;
    int32_t retryCount_ = 0;
    bool needResume_ = false;  // of the last RequestDownload, for Retry
    bool isRequestInProgress_ = false;
    uint64_t sendCount_ = 0;  // tells a completion inside Send from a later one
    FinishCallback onFinish_;
    SaveSizeCallback onSaveSize_;
    DownloadLimits limits_;
    std::shared_ptr<detail::TmpFileSink> file_;  // null when no file is open
    int64_t totalSize_ = -1;
    int64_t savedSize_ = 0;
    int64_t noticedSize_ = -1;  // the saved size last handed to the save-size callback
};

extern template class BasicHttpDownloader<GameSideDownloads>;
extern template class BasicHttpDownloader<LauncherSideDownloads>;

using HttpDownloader = BasicHttpDownloader<GameSideDownloads>;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpDownloader = VelaNet::BasicHttpDownloader<VelaNet::LauncherSideDownloads>;
using DownloadLimits = VelaNet::DownloadLimits;
}  // namespace VelaCommon::HTTP
