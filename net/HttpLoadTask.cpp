/*
 * Decides what becomes of a downloaded body. OnDownloadFinish checks the length and either ends
 * the task or queues it on the unzip worker, whose result comes back through OnFinishUnCompress.
 * Both routes meet in End, which settles the temporary file and then calls Complete.
 */
#include "net/HttpLoadTask.h"

#include "platform/engine/Log.h"

namespace VelaNet {

template <class P>
BasicHttpLoadTask<P>::BasicHttpLoadTask(std::string url, std::string filename, FinishCallback onFinish,
                                        int64_t fileLength, std::string fileCRC)
    : Base(std::move(url), std::move(filename), std::move(onFinish), fileLength, std::move(fileCRC)) {}

template <class P>
void BasicHttpLoadTask<P>::SetUnzip(std::string folder) {
    isUnzip_ = true;
    unzipFolder_ = std::move(folder);
}

template <class P>
void BasicHttpLoadTask<P>::EndWith(HttpLoadCode code, std::string error) {
    // The text goes first because Complete runs the finish callback, which may read it.
    this->SetLastError(std::move(error));
    this->Complete(code);
}

template <class P>
void BasicHttpLoadTask<P>::OnDownloadFinish(HttpLoadCode code) {
    // eFileExists skips this, as that file already had the expected length. With 1000 bytes
    // expected and 990 on disk, the file is deleted, so a later resume cannot build on it.
    if (code == HttpLoadCode::eDownloadOK && this->FileLength() > 0) {
        const int64_t length = this->TempLength();
        if (length != this->FileLength()) {
            this->SetLastError("file length " + std::to_string(length) + ", expected " +
                               std::to_string(this->FileLength()));
            this->DeleteTemp(this->LastError());
            End(HttpLoadCode::eFileLengthError);
            return;
        }
    }
    if (code != HttpLoadCode::eDownloadOK && code != HttpLoadCode::eFileExists) {
        End(code);
        return;
    }
    if (!this->FileCRC().empty() || isUnzip_) {
        // The lock keeps the manager alive until SendTask returns.
        auto manager = manager_.lock();
        if (!manager || manager->ended()) {
            this->SetLastError("the download manager was released before " + this->TempPath() + " was checked");
            End(HttpLoadCode::eAborted);
            return;
        }
        // Reset before the hand-over, because the worker writes this value afterwards.
        unzipProgress_.store(0.0f);
        // shared_from_this gives a base class pointer, hence the cast; the result shares ownership
        // with the task's existing owners.
        manager->SendTask(std::static_pointer_cast<BasicHttpLoadTask>(this->shared_from_this()));
        return;
    }
    End(HttpLoadCode::eOK);
}

template <class P>
void BasicHttpLoadTask<P>::OnFinishUnCompress(HttpLoadCode code) {
    switch (code) {
    case HttpLoadCode::eCRCError:
        this->SetLastError("the digest of " + this->TempPath() + " differs from " + this->FileCRC());
        break;
    case HttpLoadCode::eUncompressError:
        this->SetLastError("cannot unzip " + this->TempPath() + " into " + unzipFolder_);
        break;
    case HttpLoadCode::eAborted: this->SetLastError("the check of " + this->TempPath() + " was stopped"); break;
    default: break;
    }
    End(code);
}

template <class P>
void BasicHttpLoadTask<P>::OnUnZipProcess(float progress) {
    // Unpack progress 0.5 is reported as 0.75. A file that only has its digest checked reports
    // nothing here, since its download already covered the full range.
    if (isUnzip_) this->ReportProgress(HttpTipsCode::UnZip, 0.5f + 0.5f * progress);
}

template <class P>
void BasicHttpLoadTask<P>::End(HttpLoadCode code) {
    if (code == HttpLoadCode::eOK) {
        if (isUnzip_) {
            this->ReportProgress(HttpTipsCode::UnZip, 1.0f);
            this->DeleteTemp({});  // unpacked from it; the target name itself is never written
        } else if (!this->onSaveFile()) {
            code = HttpLoadCode::eError;
        }
    } else if (code == HttpLoadCode::eCRCError) {
        engine::Debug::LogError(std::string(P::kName) + " HttpLoadTask: " + this->LastError());
        this->DeleteTemp(this->LastError());
    }
    this->Complete(code);
}

template class BasicHttpLoadTask<GameSideDownloads>;
template class BasicHttpLoadTask<LauncherSideDownloads>;

}  // namespace VelaNet
