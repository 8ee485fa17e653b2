// Layout: the downloader lives on the main thread; its open temporary file is a TmpFileSink
// that it shares with the HTTP client's worker thread.
//
// - A streamed request carries a worker-side fragment receiver that holds the sink. The worker
//   hands each fragment to it as it arrives; the sink judges the response's status and headers
//   once (the first fragment), then writes straight to the file. A refused head (an error page,
//   416, a range answer that does not start where asked) or a failed write makes the receiver
//   return false, which stops the transfer; nothing of such a response reaches the file. The
//   main thread gets the merged progress events and the completion, nothing else, so a stalled
//   main thread never makes fragments pile up.
// - The sink's mutex orders the worker's writes against the main thread's Close: after Close
//   (the completion, or a release after Abort) a fragment the worker still had in hand finds
//   the file closed and stops the transfer. Saved and total sizes are atomics the main thread
//   reads for progress.
// - On the completion the main thread closes the sink and takes its verdict: the sink's
//   judgement when it saw a head, else the status of the final response (a response without a
//   body byte, or a body in one piece, is judged on the main thread by the same rule).
#include "net/HttpDownloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "core/base/Guard.h"
#include "net/CrcVerify.h"
#include "net/HttpClientMgr.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace VelaNet {

namespace detail {

namespace {

// A non-negative decimal number filling the whole text; -1 otherwise.
int64_t ParseLength(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int64_t value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return -1;
    return value;
}

// The first byte of "bytes START-END/TOTAL"; -1 when the text has another form.
int64_t ContentRangeStart(std::string_view value) {
    if (!base::AsciiStartsWithIgnoreCase(value, "bytes ")) return -1;
    value.remove_prefix(6);
    const size_t dash = value.find('-');
    if (dash == std::string_view::npos) return -1;
    return ParseLength(value.substr(0, dash));
}

}  // namespace

// What a response's status and headers allow.
struct HeadVerdict {
    bool write = false;
    // A 200 to a range request: the file starts again from zero.
    bool restart = false;
    HttpLoadCode code = HttpLoadCode::eDownloadOK;  // when not written
    std::string error;
};

HeadVerdict JudgeHead(const http::Response& head, bool rangeRequested, int64_t offset) {
    HeadVerdict v;
    const int32_t status = head.statusCode;
    if (status == 200) {
        v.write = true;
        v.restart = rangeRequested;
        return v;
    }
    if (status == 416) {
        v.code = HttpLoadCode::eDontSupportResume;
        v.error = "Requested range not satisfiable";
        return v;
    }
    if (base::AsciiEqualsIgnoreCase(head.HeaderValue("accept-ranges"), "none")) {
        v.code = HttpLoadCode::eDontSupportResume;
        v.error = "Server doesn't supports the 'Range' header! The file can't be downloaded in parts.";
        return v;
    }
    if (status != 206) {
        v.code = HttpLoadCode::eError;
        v.error = "response.StatusCode Code:" + std::to_string(status);
        return v;
    }
    // A part that does not start where the file ends would be appended in the wrong place.
    const std::string range = head.HeaderValue("content-range");
    if (!range.empty() && ContentRangeStart(range) != (rangeRequested ? offset : 0)) {
        v.code = HttpLoadCode::eDontSupportResume;
        v.error =
            "Content-Range \"" + range + "\" does not start at byte " + std::to_string(rangeRequested ? offset : 0);
        return v;
    }
    v.write = true;
    return v;
}

class TmpFileSink {
public:
    // fd < 0: the file could not be opened (openError says why); every write then fails.
    TmpFileSink(std::string path, int fd, std::string openError, int64_t offset, bool rangeRequested)
        : path_(std::move(path)), fd_(fd), openError_(std::move(openError)), offset_(offset),
          rangeRequested_(rangeRequested), saved_(offset) {}
    TmpFileSink(const TmpFileSink&) = delete;
    TmpFileSink& operator=(const TmpFileSink&) = delete;
    ~TmpFileSink() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool opened() const { return fd_ >= 0; }
    const std::string& openError() const { return openError_; }

    // Judges the head on the first call, then writes the bytes. False when nothing more
    // should arrive: the head was refused, a write failed or the file is closed. The client's
    // worker thread for streamed fragments; the main thread for a body in one piece and for
    // the final status of a response that streamed no byte.
    bool Accept(const http::Response& head, std::span<const uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        if (!judged_) {
            judged_ = true;
            verdict_ = JudgeHead(head, rangeRequested_, offset_);
            if (!verdict_.write) return false;
            if (verdict_.restart && !Restart()) return false;
            if (int64_t length = ParseLength(head.HeaderValue("content-length")); length >= 0)
                total_.store(offset_ + length);
        }
        if (!verdict_.write || !writeError_.empty()) return false;
        return WriteAll(bytes);
    }

    struct Outcome {
        bool judged = false;
        HeadVerdict verdict;
        std::string writeError;
        int64_t saved = 0;
        int64_t total = -1;
    };

    // Closes the file; later Accepts return false. Main thread.
    Outcome Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        if (fd_ >= 0 && ::close(fd_) != 0 && writeError_.empty())
            writeError_ = "cannot write " + path_ + ": " + std::strerror(errno);
        fd_ = -1;
        return Outcome{judged_, verdict_, writeError_, saved_.load(), total_.load()};
    }

    int64_t Saved() const { return saved_.load(std::memory_order_relaxed); }
    int64_t Total() const { return total_.load(std::memory_order_relaxed); }

private:
    // Under mutex_.
    bool Restart() {
        if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) {
            writeError_ = "cannot empty " + path_ + ": " + std::strerror(errno);
            return false;
        }
        offset_ = 0;
        saved_.store(0);
        return true;
    }

    // Under mutex_.
    bool WriteAll(std::span<const uint8_t> bytes) {
        if (fd_ < 0) {
            writeError_ = openError_.empty() ? "no temporary file " + path_ : openError_;
            return false;
        }
        const uint8_t* p = bytes.data();
        size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                writeError_ = "cannot write " + path_ + ": " + std::strerror(n < 0 ? errno : ENOSPC);
                return false;
            }
            p += n;
            left -= static_cast<size_t>(n);
            saved_.fetch_add(n, std::memory_order_relaxed);
        }
        return true;
    }

    const std::string path_;
    std::mutex mutex_;
    // Protected by mutex_:
    int fd_;
    const std::string openError_;
    bool closed_ = false;
    bool judged_ = false;
    HeadVerdict verdict_;
    std::string writeError_;
    int64_t offset_;
    const bool rangeRequested_;
    // Written under mutex_, read without it for progress:
    std::atomic<int64_t> saved_;  // bytes of the whole file written (offset included)
    std::atomic<int64_t> total_{-1};
};

}  // namespace detail

namespace {

// "message\nkind" of a client failure, or "No Exception" when the client gave no text.
std::string FailureDetail(const http::Response& response) {
    if (response.errorText.empty()) return "No Exception";
    return response.errorText + "\n" + http::ErrorKindName(response.error);
}

void CheckMainThread(const char* what) {
    if (engine::Engine* e = engine::Engine::Current()) e->CheckMainThread(what);
}

}  // namespace

template <class P>
BasicHttpDownloader<P>::BasicHttpDownloader(std::string url, std::string filename, FinishCallback onFinish,
                                            int64_t fileLength, std::string fileCRC)
    : url_(std::move(url)), filename_(std::move(filename)), tempPath_(filename_ + TMP_FILE_EX),
      fileLength_(std::max<int64_t>(0, fileLength)), fileCRC_(std::move(fileCRC)), onFinish_(std::move(onFinish)) {}

template <class P>
BasicHttpDownloader<P>::~BasicHttpDownloader() {
    // A request in flight holds a reference, so none is in progress here; the file may still
    // be open after a refused send.
    CloseFile();
}

template <class P>
bool BasicHttpDownloader<P>::RequestDownload(int32_t fragmentSize, bool needResume) {
    CheckMainThread("HttpDownloader::RequestDownload");
    if (file_) {
        engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: the downloader of " + filename_ +
                                " still has an open file stream");
        return false;
    }
    if (this->weak_from_this().expired()) {
        engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: the downloader of " + filename_ +
                                " is not owned by a shared_ptr; not requested");
        return false;
    }
    supportResume_ = false;
    fileOffset_ = 0;
    streamFragmentSize_ = fragmentSize;
    needResume_ = needResume;
    totalSize_ = -1;
    savedSize_ = 0;
    noticedSize_ = -1;
    lastError_.clear();

    std::string error;
    try {
        P::CheckFileSavePath(filename_);
    } catch (const std::exception& e) {
        error = "cannot make the folder of " + filename_ + ": " + e.what();
    }
    if (fragmentSize > 0 && needResume) {
        int64_t length = TempLength();
        if (length >= 0 && fileLength_ > 0 && length == fileLength_) {
            OnResponseFinish(HttpLoadCode::eFileExists);  // nothing to fetch
            return true;
        }
        if (length > fileLength_ && fileLength_ > 0) {
            DeleteTemp("it is longer than the expected " + std::to_string(fileLength_) + " bytes");
            length = 0;
        }
        if (length > 0) {
            fileOffset_ = length;
            supportResume_ = true;
        }
    }
    int fd = -1;
    if (error.empty()) {
        const int mode = O_WRONLY | O_CREAT | O_CLOEXEC | (supportResume_ ? O_APPEND : O_TRUNC);
        fd = ::open(tempPath_.c_str(), mode, 0644);
        if (fd < 0) error = "cannot open " + tempPath_ + ": " + std::strerror(errno);
    }
    file_ = std::make_shared<detail::TmpFileSink>(tempPath_, fd, error, fileOffset_, supportResume_);
    savedSize_ = fileOffset_;
    if (!error.empty()) {
        if (P::kPrepareErrorEndsDownload) {
            engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: " + error);
            lastError_ = error;
            CloseFile();
            supportResume_ = false;
            return false;
        }
        engine::Debug::LogWarning(std::string(P::kName) + " HttpDownloader: " + error + "; the request is sent anyway");
    }
    return Send();
}

template <class P>
bool BasicHttpDownloader<P>::Send() {
    if (isRequestInProgress_) return false;
    http::HttpClient* client = HttpClientMgr::Client();
    if (!client) {
        lastError_ = "no HTTP client (HttpClientMgr) to download " + url_;
        engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: " + lastError_);
        CloseFile();
        return false;
    }
    http::Request r;
    r.method = http::Method::Get;
    r.url = url_;
    r.connectTimeoutSeconds = limits_.connectTimeoutSeconds;
    if (streamFragmentSize_ > 0) {
        r.streamFragmentSize = static_cast<size_t>(streamFragmentSize_);
        r.onWorkerFragment = [sink = file_](const http::Response& head, std::span<const uint8_t> fragment) {
            return sink->Accept(head, fragment);
        };
        r.timeoutSeconds = 0;  // no overall limit: the low-speed limit ends a stalled transfer
        r.lowSpeedBytesPerSecond = limits_.lowSpeedBytesPerSecond;
        r.lowSpeedSeconds = limits_.lowSpeedSeconds;
    } else {
        r.timeoutSeconds = limits_.wholeTimeoutSeconds;
    }
    if (supportResume_) r.rangeFrom = fileOffset_;
    auto self = this->shared_from_this();
    r.onProgress = [self](int64_t received, int64_t total) { self->OnDownloadProgress(received, total); };
    r.onComplete = [self](http::RequestId, const http::Response& response) { self->OnReceived(response); };
    isRequestInProgress_ = true;
    const uint64_t count = ++sendCount_;
    const http::RequestId id = client->Send(std::move(r));
    // A client that is shutting down completes inside Send; then there is nothing to record.
    if (sendCount_ == count && isRequestInProgress_) request_ = id;
    return true;
}

template <class P>
bool BasicHttpDownloader<P>::Retry(int32_t max) {
    if (retryCount_ < max) {
        ++retryCount_;
        if (RequestDownload(streamFragmentSize_, needResume_)) return true;
    }
    Abort();
    CloseFile();
    return false;
}

template <class P>
void BasicHttpDownloader<P>::Abort() {
    if (request_ == 0) return;
    if (http::HttpClient* client = HttpClientMgr::Client()) client->Abort(request_);
}

template <class P>
void BasicHttpDownloader<P>::CloseFile() {
    if (!file_) return;
    const auto outcome = file_->Close();
    totalSize_ = outcome.total;
    savedSize_ = outcome.saved;
    file_.reset();
}

template <class P>
void BasicHttpDownloader<P>::OnReceived(const http::Response& response) {
    request_ = 0;
    HttpLoadCode code = HttpLoadCode::eError;
    const bool streamed = streamFragmentSize_ > 0;
    switch (response.state) {
    case http::RequestState::Finished: {
        // A streamed response without a body byte, and a body in one piece, are judged here.
        if (file_) {
            if (streamed)
                file_->Accept(response, {});
            else if (file_->Accept(response, {}))
                OnResponseWrite(response.body);
        }
        detail::TmpFileSink::Outcome outcome;
        if (file_) outcome = file_->Close();
        CloseFile();  // records the sizes and drops the sink
        if (outcome.judged && !outcome.verdict.write) {
            code = outcome.verdict.code;
            lastError_ = outcome.verdict.error;
        } else if (!outcome.writeError.empty()) {
            code = HttpLoadCode::eError;
            lastError_ = outcome.writeError;
        } else {
            code = HttpLoadCode::eDownloadOK;
        }
        break;
    }
    case http::RequestState::Error: {
        detail::TmpFileSink::Outcome outcome;
        if (file_) outcome = file_->Close();
        CloseFile();
        if (outcome.judged && !outcome.verdict.write) {
            code = outcome.verdict.code;  // the receiver refused the head and stopped the transfer
            lastError_ = outcome.verdict.error;
        } else if (!outcome.writeError.empty()) {
            code = HttpLoadCode::eError;
            lastError_ = outcome.writeError;
        } else if (response.statusCode == 0 && (response.error == http::ErrorKind::ConnectionRefused ||
                                                response.error == http::ErrorKind::ConnectionFailed)) {
            code = HttpLoadCode::eUnreachable;
            lastError_ = "Host Unreachable with Error! " + FailureDetail(response);
        } else {
            code = HttpLoadCode::eError;
            lastError_ = "Request Finished with Error! " + FailureDetail(response);
        }
        break;
    }
    case http::RequestState::Aborted:
        CloseFile();
        code = HttpLoadCode::eAborted;
        lastError_ = "Request Aborted!";
        break;
    case http::RequestState::ConnectionTimedOut:
        CloseFile();
        code = HttpLoadCode::eConnectionTimedOut;
        lastError_ = "Connection Timed Out!";
        break;
    case http::RequestState::TimedOut:
        CloseFile();
        code = HttpLoadCode::eTimedOut;
        lastError_ = "Connection Timed Out!";
        break;
    default:
        CloseFile();
        lastError_ = std::string("request ended in state ") + http::RequestStateName(response.state);
        break;
    }
    if (streamed) NoticeSize(savedSize_, totalSize_);
    OnResponseFinish(code);
}

template <class P>
void BasicHttpDownloader<P>::OnResponseWrite(std::span<const uint8_t> body) {
    // Through the sink: it was judged already, so this only writes.
    http::Response none;
    if (!file_ || !file_->Accept(none, body)) return;
    NoticeSize(file_->Saved(), file_->Total());
}

template <class P>
void BasicHttpDownloader<P>::OnDownloadProgress(int64_t received, int64_t total) {
    stateCode_ = HttpLoadCode::eHttpProcessing;
    ReportProgress(HttpTipsCode::Download, SavedFraction(received, total) * DownloadShare());
    if (streamFragmentSize_ > 0 && file_) NoticeSize(file_->Saved(), file_->Total());
}

template <class P>
float BasicHttpDownloader<P>::SavedFraction(int64_t received, int64_t total) const {
    int64_t saved = fileOffset_ + received;
    int64_t whole = total >= 0 ? fileOffset_ + total : -1;
    if (streamFragmentSize_ > 0 && file_) {
        saved = file_->Saved();
        whole = file_->Total();
    }
    if (whole <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(saved) / static_cast<double>(whole), 0.0, 1.0));
}

template <class P>
void BasicHttpDownloader<P>::NoticeSize(int64_t saved, int64_t total) {
    savedSize_ = saved;
    totalSize_ = total;
    if (!onSaveSize_ || total <= 0 || saved == noticedSize_) return;
    noticedSize_ = saved;
    Guard::Run("NoticeSize error:", [&] { onSaveSize_(saved, total); });
}

template <class P>
void BasicHttpDownloader<P>::OnResponseFinish(HttpLoadCode code) {
    CloseFile();
    if (code == HttpLoadCode::eDontSupportResume) {
        supportResume_ = false;
        DeleteTemp("the server does not resume it");
    }
    isRequestInProgress_ = false;
    request_ = 0;
    OnDownloadFinish(code);
}

template <class P>
void BasicHttpDownloader<P>::OnDownloadFinish(HttpLoadCode code) {
    if (code == HttpLoadCode::eDownloadOK || code == HttpLoadCode::eFileExists) {
        const int64_t length = TempLength();
        if (fileLength_ > 0 && length != fileLength_) {
            lastError_ = "file length " + std::to_string(length) + ", expected " + std::to_string(fileLength_);
            DeleteTemp(lastError_);
            Complete(HttpLoadCode::eFileLengthError);
            return;
        }
        if (!fileCRC_.empty() && CrcVerify::Instance().GenHash(tempPath_) != fileCRC_) {
            lastError_ = "the digest of " + tempPath_ + " differs from " + fileCRC_;
            DeleteTemp(lastError_);
            Complete(HttpLoadCode::eCRCError);
            return;
        }
        if (!onSaveFile()) code = HttpLoadCode::eError;
    }
    Complete(code);
}

template <class P>
bool BasicHttpDownloader<P>::onSaveFile() {
    if (filename_.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(tempPath_, ec)) {
        lastError_ = "no temporary file " + tempPath_ + " to move into place";
        engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: " + lastError_);
        return false;
    }
    std::filesystem::rename(tempPath_, filename_, ec);
    if (ec) {
        lastError_ = "cannot move " + tempPath_ + " to " + filename_ + ": " + ec.message();
        engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: " + lastError_);
        return false;
    }
    return true;
}

template <class P>
void BasicHttpDownloader<P>::Complete(HttpLoadCode code) {
    auto keep = this->weak_from_this().lock();  // the callback may drop the last other reference
    stateCode_ = code;
    if (onFinish_) Guard::Run("HttpLoader finish error=", [&] { onFinish_(*this, code); });
}

template <class P>
void BasicHttpDownloader<P>::DeleteTemp(const std::string& why) {
    std::error_code ec;
    if (!std::filesystem::remove(tempPath_, ec)) {
        if (ec)
            engine::Debug::LogError(std::string(P::kName) + " HttpDownloader: cannot delete " + tempPath_ + ": " +
                                    ec.message());
        return;
    }
    if (!why.empty())
        engine::Debug::Log(std::string(P::kName) + " HttpDownloader: deleted " + tempPath_ + " (" + why + ")");
}

template <class P>
int64_t BasicHttpDownloader<P>::TempLength() const {
    struct stat st {};
    if (::stat(tempPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

template class BasicHttpDownloader<GameSideDownloads>;
template class BasicHttpDownloader<LauncherSideDownloads>;

}  // namespace VelaNet
