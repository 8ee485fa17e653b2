#pragma once
// A download made by the download manager: a downloader whose finish step checks the file on
// the unzip worker (when it has a digest or is a zip) and unpacks a zip there.
//
// Finish step: a body whose length differs from the expected one (when given) is deleted
// (eFileLengthError); any other failure ends with its code; a file with a digest to check or
// to unzip goes to the worker; the rest is moved into place (eOK). The worker's result ends
// the task: eOK moves a checked file into place, or, for a zip that was unpacked, deletes it;
// eCRCError deletes the file (the next attempt downloads it again); eUncompressError keeps it
// (its digest was good). Progress: the download reports (2, 20000, 0..1), halved for a zip, and
// the unpack (2, 20001, 0.5 + half its progress), ending at 1. Main thread, but for the
// progress the worker writes.
#include <atomic>
#include <memory>
#include <string>

#include "net/HttpDownloader.h"
#include "net/IUnCompressTask.h"
#include "net/UncompressManager.h"

namespace VelaNet {

template <class Policy>
class BasicHttpLoadTask : public BasicHttpDownloader<Policy>, public IUnCompressTask {
public:
    using Base = BasicHttpDownloader<Policy>;
    using typename Base::FinishCallback;

    BasicHttpLoadTask(std::string url, std::string filename, FinishCallback onFinish, int64_t fileLength,
                      std::string fileCRC);

    // Unpack into folder after the check.
    void SetUnzip(std::string folder);
    bool IsUnzip() const { return isUnzip_; }
    const std::string& UnzipFolder() const { return unzipFolder_; }
    // Where the check and unpack run; without one (released) they end with eAborted.
    void SetUncompressManager(std::weak_ptr<BasicUncompressManager<Policy>> manager) { manager_ = std::move(manager); }

    // Ends the task at once with the code and error text (a refused set-up): the finish
    // callback runs inside this call.
    void EndWith(HttpLoadCode code, std::string error);

    const std::string& ZipFileName() const override { return this->TempPath(); }
    const std::string& DestFolder() const override { return unzipFolder_; }
    const std::string& ExpectedCRC() const override { return this->FileCRC(); }
    bool IsZip() const override { return isUnzip_; }
    void OnFinishUnCompress(HttpLoadCode code) override;
    float UnZipProgress() const override { return unzipProgress_.load(std::memory_order_relaxed); }
    void SetUnZipProgress(float progress) override { unzipProgress_.store(progress, std::memory_order_relaxed); }
    void OnUnZipProcess(float progress) override;

protected:
    void OnDownloadFinish(HttpLoadCode code) override;
    float DownloadShare() const override { return isUnzip_ ? 0.5f : 1.0f; }

private:
    void End(HttpLoadCode code);

    bool isUnzip_ = false;
    std::string unzipFolder_;
    std::atomic<float> unzipProgress_{0.0f};
    std::weak_ptr<BasicUncompressManager<Policy>> manager_;
};

extern template class BasicHttpLoadTask<GameSideDownloads>;
extern template class BasicHttpLoadTask<LauncherSideDownloads>;

using HttpLoadTask = BasicHttpLoadTask<GameSideDownloads>;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpLoadTask = VelaNet::BasicHttpLoadTask<VelaNet::LauncherSideDownloads>;
}  // namespace VelaCommon::HTTP
