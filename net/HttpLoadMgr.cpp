/*
 * Checks a resource name, works out the URL and target path, and passes the transfer to a task
 * that then runs on its own. The manager lives in one static slot per policy, filled by Create and
 * emptied by Release. It owns the unzip worker but holds its tasks only weakly, for the count and
 * for the abort at release. A refused download also goes through a task, so the caller gets its
 * finish callback the same way as for a real one.
 */
#include "net/HttpLoadMgr.h"

#include <algorithm>

#include "core/io/FileUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace VelaNet {

namespace {

void CheckMainThread(const char* what) {
    // Without a current engine the thread check is skipped.
    if (engine::Engine* e = engine::Engine::Current()) e->CheckMainThread(what);
}

// The text after the last '.' (the whole name without one).
std::string_view Extension(std::string_view name) {
    const size_t dot = name.rfind('.');
    // "a.tar.zip" gives "zip", and so does a file named just "zip". The case is kept, so "a.ZIP"
    // gives "ZIP".
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

template <class P>
std::unique_ptr<BasicHttpLoadMgr<P>> BasicHttpLoadMgr<P>::instance_;

template <class P>
BasicHttpLoadMgr<P>::BasicHttpLoadMgr(const void* owner)
    : owner_(owner), uncompress_(std::make_shared<BasicUncompressManager<P>>()) {}

template <class P>
BasicHttpLoadMgr<P>::~BasicHttpLoadMgr() = default;

template <class P>
BasicHttpLoadMgr<P>* BasicHttpLoadMgr<P>::Instance() {
    return instance_.get();
}

template <class P>
BasicHttpLoadMgr<P>& BasicHttpLoadMgr<P>::Create(const void* owner) {
    CheckMainThread("HttpLoadMgr::Create");
    // With a manager already in the slot the owner argument is ignored, so a new owner has to call
    // Release first, as HttpLoader::Initialize does.
    if (!instance_) instance_.reset(new BasicHttpLoadMgr(owner));
    return *instance_;
}

template <class P>
void BasicHttpLoadMgr<P>::Release() {
    CheckMainThread("HttpLoadMgr::Release");
    // Out of the slot first: a finish callback that downloads again meanwhile is refused.
    std::unique_ptr<BasicHttpLoadMgr> mgr = std::move(instance_);
    if (!mgr) return;
    // The worker ends before the aborts, so a task reaching its finish step from here on ends with
    // eAborted instead of queueing a check.
    mgr->uncompress_->End();
    // A download started from a callback cannot get here through Instance(), so the list does not
    // change under the loop.
    for (auto& weak : mgr->tasks_)
        if (auto task = weak.lock()) task->Abort();
}

template <class P>
DownloadLimits& BasicHttpLoadMgr<P>::LimitsSlot() {
    // A local static is built on first use, one for each policy. The limits can therefore be set
    // before a manager exists, and they outlast Release.
    static DownloadLimits limits;
    return limits;
}

template <class P>
void BasicHttpLoadMgr<P>::SetLimits(const DownloadLimits& limits) {
    LimitsSlot() = limits;
}

template <class P>
const DownloadLimits& BasicHttpLoadMgr<P>::Limits() {
    return LimitsSlot();
}

template <class P>
bool BasicHttpLoadMgr<P>::CheckResourceName(std::string_view name, std::string& why) {
    if (name.empty()) {
        why = "the name is empty";
        return false;
    }
    // C file functions stop at a NUL, so the file opened could differ from the name checked here.
    if (name.find('\0') != std::string_view::npos) {
        why = "the name holds a NUL character";
        return false;
    }
    std::string path(name);
    // With one kind of separator in the copy, "a\..\b" is caught by the same scan as "a/../b".
    std::replace(path.begin(), path.end(), '\\', '/');
    // The second test catches drive prefixes, both "C:/x" and "C:x". The empty name was refused
    // above, so front() and back() are valid.
    if (path.front() == '/' || (path.size() >= 2 && path[1] == ':')) {
        why = "the name is absolute";
        return false;
    }
    if (path.back() == '/') {
        why = "the name ends in a separator";
        return false;
    }
    size_t start = 0;
    // Compares whole parts: "a/../b" yields "a", then ".." at positions 2 to 3, and is refused,
    // while "a..b" is a single part and passes. The last part ends at size(), which moves start
    // beyond it and stops the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (std::string_view(path).substr(start, end - start) == "..") {
            why = "a \"..\" part leaves the storage folder";
            return false;
        }
        start = end + 1;
    }
    return true;
}

template <class P>
size_t BasicHttpLoadMgr<P>::ActiveCount() {
    // Nothing else removes finished tasks, so Download calls this too, to keep the list from
    // growing with every download.
    std::erase_if(tasks_, [](const std::weak_ptr<Task>& t) { return t.expired(); });
    return tasks_.size();
}

template <class P>
void BasicHttpLoadMgr<P>::Refuse(const std::string& customId, const FinishCallback& onFinish, HttpLoadCode code,
                                 const std::string& error) {
    engine::Debug::LogError(std::string(P::kName) + " HttpLoadMgr: " + error);
    auto task = std::make_shared<Task>(std::string(), std::string(), onFinish, 0, std::string());
    task->SetCustomID(customId);
    task->EndWith(code, error);
}

template <class P>
void BasicHttpLoadMgr<P>::Download(const std::string& url, const std::string& resourceName, const std::string& customId,
                                   FinishCallback onFinish, ProgressCallback onProgress, SaveSizeCallback onSaveSize,
                                   const std::string& unzipPath, int64_t fileLength, const std::string& fileCRC,
                                   int32_t fragmentSize, bool needResume, bool joinBaseUrl) {
    CheckMainThread("HttpLoadMgr::Download");
    std::string why;
    if (!CheckResourceName(resourceName, why)) {
        Refuse(customId, onFinish, HttpLoadCode::eError, "resource name \"" + resourceName + "\" refused: " + why);
        return;
    }
    std::string fullUrl = url;
    // No separator is added: the base URL has to end in one or the given URL start with one.
    if (joinBaseUrl && !url.starts_with("http://") && !url.starts_with("https://")) fullUrl = baseUrl_ + url;
    const std::string target = VelaUtils::FileUtils::GetFullPath(storagePath_, resourceName);
    const bool zip = Extension(resourceName) == "zip";

    // onFinish may be moved only from here on, because the refusal above still needs it.
    auto task = std::make_shared<Task>(fullUrl, target, std::move(onFinish), fileLength, fileCRC);
    task->SetCustomID(customId);
    task->SetProgressCallback(std::move(onProgress));
    task->SetSaveSizeCallback(std::move(onSaveSize));
    task->SetLimits(Limits());
    task->SetUncompressManager(uncompress_);
    // Has to precede the request, since it halves the share of the progress that the download
    // reports.
    if (zip) task->SetUnzip(unzipPath.empty() ? storagePath_ : unzipPath);
    ActiveCount();  // drops the finished ones
    tasks_.push_back(task);
    // From the request on, only the local task is used: a finish callback that runs inside it may
    // release this manager.
    if (!task->RequestDownload(fragmentSize, needResume))
        task->EndWith(HttpLoadCode::eError, task->LastError().empty() ? "the request was refused" : task->LastError());
}

// The member bodies are visible only here and the header declares these instances extern, so a
// further policy needs its own line.
template class BasicHttpLoadMgr<GameSideDownloads>;
template class BasicHttpLoadMgr<LauncherSideDownloads>;

}  // namespace VelaNet
