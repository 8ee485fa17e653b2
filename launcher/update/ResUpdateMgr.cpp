// The older updater shares the patch-list checks and the chain walk with the update agent
// (UpdateLst of the agent's list records): package names stay inside the storage folder, a
// patch that does not move forward or a loop refuses the list. Every deferred step (a
// download's end) holds a weak reference and runs only while its instance is the live one.
#include "launcher/update/ResUpdateMgr.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "net/HttpLoader.h"
#include "platform/engine/Log.h"

namespace VelaUpdate {

// Shared, because download callbacks take weak references to it and methods that call Dispose hold
// a second reference until they return.
std::shared_ptr<ResUpdateMgr> ResUpdateMgr::instance_;
std::unique_ptr<UpdateLstMgr> UpdateLstMgr::instance_;

namespace {
using Loader = VelaNet::HttpLoader;
using VelaNet::HttpLoadCode;
}  // namespace

// --- list -----------------------------------------------------------------------------------

bool UpdateLst::Read(const std::string& text, UpdateLst& out, std::string& error) {
    // Every refusal leaves out empty: the plain returns come before the first field is filled, and
    // the catch clears it again.
    out = UpdateLst{};
    try {
        auto list = VelaJson::Json::ToObject<UpdateInfoLst>(text);
        if (!list) {
            error = "the patch list does not map onto its record";
            return false;
        }
        int64_t version = 0;
        // Parsed only as a check. The text form is what gets stored, and getDstVersion parses it
        // again.
        if (!VersionHelper::TryStrToVersion(list->version, version, error)) return false;
        // The entries are moved into the agent's record so that its FromList can check and index
        // them.
        VelaLauncher::Cfg::UpdateInfoLst patches;
        patches.lst = std::move(list->lst);
        VelaLauncher::Cfg::UpdateLst index;
        if (!VelaLauncher::Cfg::UpdateLst::FromList(patches, index, error)) return false;
        // Fields are filled only after both checks passed. In the size below, 5 becomes 5,242,880
        // bytes, and the cap of 2^40 keeps the shifted value at 2^60 or less, within int64_t.
        out.version = list->version;
        // Megabytes to bytes; 0 or less leaves the size rule off.
        out.forcesize = list->forcesize > 0 ? std::min<int64_t>(list->forcesize, int64_t{1} << 40) << 20 : 0;
        out.forceupdate = list->forceupdate;
        out.forceurl = list->forceurl;
        out.ignoreUpdate = list->ignoreupdate;
        out.packageLst = std::move(index.pool);
        return true;
    } catch (const std::exception& e) {
        error = std::string("the patch list does not map: ") + e.what();
        out = UpdateLst{};
        return false;
    }
}

UpdateLstMgr* UpdateLstMgr::Instance() {
    if (!instance_) instance_.reset(new UpdateLstMgr());
    return instance_.get();
}

void UpdateLstMgr::Release() { instance_.reset(); }

void UpdateLstMgr::Set(UpdateLst lst) { lst_ = std::move(lst); }

int64_t UpdateLstMgr::getDstVersion() const {
    int64_t version = 0;
    std::string error;
    // The result is not tested because onList stores only lists that Read accepted, and their
    // version has parsed once already.
    VersionHelper::TryStrToVersion(lst_.version, version, error);
    return version;
}

// An equal or older list version gives false, so the updater never goes backwards. ignoreUpdate
// switches updating off whatever the versions are.
bool UpdateLstMgr::needUpdate(int64_t src) const { return !lst_.ignoreUpdate && src < getDstVersion(); }

// --- updater ----------------------------------------------------------------------------------

void ResUpdateMgr::initilize(const std::string& storagePath, const std::string& baseUrl, const std::string& subUrl,
                             const std::string& curVersion, const std::string& absCfgPath,
                             const std::string& absFileName, IUpdate* handle) {
    // While an updater is live, a second call is dropped together with its arguments; Dispose has
    // to come first.
    if (instance_) return;
    instance_.reset(new ResUpdateMgr());
    ResUpdateMgr& self = *instance_;
    self.storagePath_ = storagePath;
    self.baseUrl_ = baseUrl;
    self.subUrl_ = subUrl;
    self.fileName_ = absFileName;
    self.cfgFile_ = absCfgPath.empty() ? absFileName : VelaUtils::FileUtils::GetFullPath(absCfgPath, absFileName);
    self.handle_ = handle;
    std::string error;
    if (!VersionHelper::TryStrToVersion(curVersion, self.current_, error)) {
        engine::Debug::LogError("ResUpdateMgr: the current version counts as 0: " + error);
        self.current_ = 0;
    }
    // start calls the handle, which may call Dispose. This reference keeps the object alive until
    // start returns.
    const std::shared_ptr<ResUpdateMgr> keep = instance_;
    keep->start();
}

void ResUpdateMgr::Dispose() {
    if (!instance_) return;
    // The pointer is emptied before the loader is disposed, so a callback that fires meanwhile no
    // longer matches instance_ and does nothing. The object itself is freed at the end of this
    // method at the earliest.
    const std::shared_ptr<ResUpdateMgr> self = std::move(instance_);
    self->handle_ = nullptr;
    Loader::Dispose();
}

void ResUpdateMgr::start() {
    Loader::Initialize(storagePath_, baseUrl_);
    if (handle_) handle_->OnUpdateInit();
    // Asked again after calls to the handle, since it may have disposed the updater. Going on
    // would start a download nobody waits for.
    if (!live()) return;
    // A download that ends after Dispose finds no object, or one that is no longer instance_. The
    // second test also covers a new updater started in between.
    Loader::DownloadSmall(fileName_, cfgFile_, cfgFile_, [weak = weak_from_this()](auto&, HttpLoadCode code) {
        if (auto self = weak.lock(); self && self == instance_) self->onList(static_cast<int32_t>(code));
    });
}

void ResUpdateMgr::onList(int32_t code) {
    // Dispose gives up the static reference in the middle of this method, and keep holds the
    // object until the end.
    const std::shared_ptr<ResUpdateMgr> keep = shared_from_this();
    if (code != 0) {
        // The handle is told before Dispose, which clears handle_.
        if (handle_) handle_->OnUpdateError(ResUpdateCode::getRealErrorCode(code));
        Dispose();
        return;
    }
    // The list is read back from the storage folder, where the download has just put it.
    const std::string text = VersionHelper::LoadFile(VelaUtils::FileUtils::GetFullPath(storagePath_, cfgFile_));
    UpdateLst lst;
    std::string error;
    if (!UpdateLst::Read(text, lst, error)) {
        engine::Debug::LogError("ResUpdateMgr: unreadable patch list: " + error);
        if (handle_) handle_->OnUpdateError(ResUpdateCode::VersionInitError);
        Dispose();
        return;
    }
    UpdateLstMgr::Instance()->Set(std::move(lst));
    target_ = UpdateLstMgr::Instance()->getDstVersion();
    if (handle_) handle_->OnVersionInit();
    if (!live()) return;
    decide();
}

void ResUpdateMgr::decide() {
    UpdateLstMgr* mgr = UpdateLstMgr::Instance();
    // When no update is needed, control drops to the end of the method, which reports completion
    // and disposes the updater.
    if (mgr->needUpdate(current_)) {
        // The chain goes on until no patch starts at the reached version.
        VelaLauncher::Cfg::UpdateLst index;
        index.pool = mgr->Lst().packageLst;
        std::vector<UpdateInfo> chain;
        std::string error;
        if (!index.Walk(current_, std::numeric_limits<int64_t>::max(), chain, error)) {
            engine::Debug::LogError("ResUpdateMgr: the patch chain cannot be walked: " + error);
            if (handle_) handle_->OnUpdateError(ResUpdateCode::VersionInitError);
            Dispose();
            return;
        }
        int64_t bytes = 0;
        // Keyed by the source version, so nextPatch finds its patch by looking up current_.
        pool_.clear();
        for (auto& patch : chain) {
            bytes += patch.size;
            pool_.emplace(patch.srcVer, std::move(patch));
        }
        const int64_t forceSize = mgr->Lst().forcesize;
        // The size rule weighs the whole chain, not a single patch. With a limit of 5,242,880
        // bytes, patches of 3,000,000 and 2,500,000 add up to 5,500,000 and call for the full
        // package. needForceUpdate() is enough without any size.
        if (mgr->needForceUpdate() || (forceSize > 0 && bytes >= forceSize)) {
            if (handle_)
                handle_->OnForceUpdate([weak = weak_from_this()](const std::string& folder) {
                    if (auto self = weak.lock(); self && self == instance_) self->loadPackage(folder);
                });
            // No download has begun here. The updater stays live and idle until the handle calls
            // the function it was given, with a folder.
            return;
        }
        // An empty chain falls through to completion, although the list names a newer version.
        if (!pool_.empty()) {
            if (handle_) handle_->OnStartUpdate(VersionHelper::intToStrVersion(current_), mgr->Lst().version);
            if (!live()) return;
            nextPatch();
            return;
        }
    }
    const std::shared_ptr<ResUpdateMgr> keep = shared_from_this();
    if (handle_) handle_->OnUpdateComplete();
    Dispose();
}

void ResUpdateMgr::nextPatch() {
    // Each finished download moves current_ and calls this method again. With patches 1 to 3 and 3
    // to 5 and current_ at 1, the lookups are 1, 3 and 5; the last finds nothing and ends the
    // update. Since patches only move forward, the steps come to an end.
    const auto it = pool_.find(current_);
    if (it == pool_.end()) {
        const std::shared_ptr<ResUpdateMgr> keep = shared_from_this();
        if (handle_) handle_->OnUpdateComplete();
        Dispose();
        return;
    }
    // A copy, so the record does not depend on pool_ while the handle is called and the download
    // is set up.
    const UpdateInfo patch = it->second;
    if (handle_)
        handle_->OnUpdateVersion(VersionHelper::intToStrVersion(patch.srcVer), VersionHelper::intToStrVersion(patch.dstVer));
    if (!live()) return;
    std::string url = VelaUtils::FileUtils::GetFullPath(subUrl_, patch.package);
    auto weak = weak_from_this();
    Loader::DownloadLarge(
        url, patch.package, patch.package,
        [weak, dst = patch.dstVer](auto&, HttpLoadCode code) {
            auto self = weak.lock();
            if (!self || self != instance_) return;
            // A failure ends the whole run with current_ still at the last version reached, and
            // later patches are not tried.
            if (code != HttpLoadCode::eOK) {
                if (self->handle_) self->handle_->OnUpdateError(ResUpdateCode::getRealErrorCode(static_cast<int32_t>(code)));
                Dispose();
                return;
            }
            // Moved only after a good download and before the handle hears of it, because the next
            // lookup starts from this value.
            self->current_ = dst;
            if (self->handle_) self->handle_->OnChageVersion(VersionHelper::intToStrVersion(dst));
            // OnChageVersion may have disposed the updater, so the test is made once more before
            // the next download.
            if (self == instance_) self->nextPatch();
        },
        [weak, name = patch.package](int32_t, int32_t code, float progress) {
            auto self = weak.lock();
            if (self && self == instance_ && self->handle_) self->handle_->OnUpdateProgress(name, code, progress);
        },
        {}, "", patch.size, patch.fileCRC);
}

// Fetches the full package in place of the patch chain, under the file name taken from the force
// address.
void ResUpdateMgr::loadPackage(const std::string& folder) {
    const std::string url = UpdateLstMgr::Instance()->getForceUrl();
    std::string name = url;
    std::replace(name.begin(), name.end(), '\\', '/');
    // The query goes before the search for the last slash, because it may hold slashes itself.
    // From "pkg/app.apk?from=a/b" this leaves "pkg/app.apk" and then "app.apk"; the other way
    // round the name would be "b".
    if (const size_t q = name.find_first_of("?#"); q != std::string::npos) name.resize(q);
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    std::string file = VelaUtils::FileUtils::GetFullPath(folder, name);
    // The folder comes from the handle and may use backslashes; the loader and OnForceComplete
    // both get the form with forward slashes.
    std::replace(file.begin(), file.end(), '\\', '/');
    auto weak = weak_from_this();
    Loader::DownloadWithUrl(
        url, file, file,
        [weak, file](auto&, HttpLoadCode code) {
            auto self = weak.lock();
            if (!self || self != instance_) return;
            if (self->handle_) {
                if (code != HttpLoadCode::eOK)
                    self->handle_->OnUpdateError(ResUpdateCode::getRealErrorCode(static_cast<int32_t>(code)));
                else
                    self->handle_->OnForceComplete(file);
            }
            // Success and failure both end the updater here, as no patch follows a full package.
            Dispose();
        },
        [weak, name](int32_t, int32_t code, float progress) {
            auto self = weak.lock();
            if (self && self == instance_ && self->handle_) self->handle_->OnUpdateProgress(name, code, progress);
        },
        {}, true);
}

}  // namespace VelaUpdate
