// The check, step by step (all on the main thread unless marked):
//   Check -> editor: complete(true) at once
//         -> startCheck: a zip left at mSavePath means an earlier run was cut off: delete it
//            and the check file, so the run starts over in full; the check file present and
//            opening as an archive: complete(true); present but not opening: deleted, and
//            the run goes on as for a missing one; otherwise the package URL is read in the
//            next frame's Update (a frame-stepped read, as the engine's web request would
//            answer).
//   onPackageRead -> error: complete(false); else save the zip, state Load, report 0, start
//            the worker.
//   worker (own thread): UnZipFiles into the root, result stored, then state Finish.
//   Update (each frame): Load -> report progress; Finish -> report 1 after a success, then
//            complete(result).
//   complete: delete the zip (and, after a failure, the check file), stop the worker, call
//             the handler, forget the instance and destroy the scene object.
// The worker is never killed: dispose raises its cancel flag and joins it.
#include "resources/InternalResMgr.h"

#include <filesystem>
#include <utility>

#include "core/io/FileUtils.h"
#include "core/io/UncompressUtils.h"
#include "core/loading/VelaLoadingAgent.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/NoxFSProxy.h"

namespace {

namespace fs = std::filesystem;

void DeleteIfPresent(const std::string& path) {
    std::error_code ec;
    if (!path.empty() && fs::exists(path, ec)) {
        fs::remove(path, ec);
        if (ec) engine::Debug::LogError("cannot delete " + path + ": " + ec.message());
    }
}

bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    try {
        VelaUtils::FileUtils::SaveFileByByte(path, bytes);
        return true;
    } catch (const std::exception& e) {
        error = "cannot write " + path + ": " + e.what();
        return false;
    }
}

}  // namespace

engine::Ref<InternalResMgr> InternalResMgr::instance_;

InternalResMgr* InternalResMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

void InternalResMgr::Initilize() {
    if (Instance()) return;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    if (!object) return;  // no engine
    instance_ = object->AddComponent<InternalResMgr>();
}

void InternalResMgr::Release() {
    InternalResMgr* mgr = Instance();
    instance_ = nullptr;
    if (!mgr) return;
    mgr->dispose();
    if (mgr->gameObject()) engine::Object::Destroy(mgr->gameObject());
}

InternalResMgr::~InternalResMgr() { dispose(); }

InternalResMgr::LState InternalResMgr::state() const { return work_->state.load(std::memory_order_acquire); }

std::string InternalResMgr::PackageUrl(const std::string& internalRes) {
    using engine::Application;
    using engine::RuntimePlatform;
    std::string base;
    switch (Application::platform()) {
        case RuntimePlatform::Android:
            base = "jar:file://" + Application::dataPath() + "!/assets";
            break;
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsPlayer:
            base = "file://" + Application::streamingAssetsPath();
            break;
        default:
            base = Application::streamingAssetsPath();
            break;
    }
    return VelaUtils::PathText::Join(base, internalRes);
}

void InternalResMgr::Check(const std::string& checkFile, const std::string& storagePath,
                           const std::string& internalRes, FinishHandler finishHandler) {
    dispose();
    work_ = std::make_shared<Work>();
    done_ = false;
    reported_ = false;
    readFrame_ = -1;
    checkFile_ = checkFile;
    storagePath_ = storagePath;
    internalRes_ = internalRes;
    finishHandler_ = std::move(finishHandler);
    savePath_ = VelaUtils::PathText::Join(storagePath, internalRes);
    if (engine::Application::isEditor()) {
        complete(true);
        return;
    }
    startCheck();
}

void InternalResMgr::startCheck() {
    std::error_code ec;
    if (fs::exists(savePath_, ec)) {
        engine::Debug::LogWarning("an earlier resource extraction was cut off; extracting again");
        DeleteIfPresent(savePath_);
        DeleteIfPresent(checkFile_);
    }
    if (fs::is_regular_file(checkFile_, ec)) {
        // Present is not enough: a copy cut short (a full disk, a killed process) or
        // overwritten would never open, and the game would never start. The archive's head
        // and entry table are checked as the file proxy will check them; one that does not
        // open is deleted and extracted again in this same start.
        if (VelaFile::NoxFSProxy::GetReader(checkFile_)) {
            complete(true);
            return;
        }
        engine::Debug::LogWarning("the script archive " + checkFile_ + " does not open; extracting it again");
        DeleteIfPresent(checkFile_);
    }
    // The zip's name comes from configuration: it must stay a name inside the package.
    if (!engine::PackageFiles::IsSafeRelativeName(internalRes_)) {
        engine::Debug::LogError("internal resource name refused (absolute or with \"..\"): " + internalRes_);
        complete(false);
        return;
    }
    readFrame_ = engine::Time::frameCount();
}

void InternalResMgr::readPackage() {
    readFrame_ = -1;
    std::string error;
    auto bytes = engine::PackageFiles::ReadUrl(PackageUrl(internalRes_), error);
    if (!bytes || !SaveBytes(savePath_, *bytes, error)) {
        engine::Debug::LogError("reading the packaged resources failed: " + error);
        complete(false);
        return;
    }
    work_->state.store(LState::Load, std::memory_order_release);
    // The shared rate still holds the end of any earlier extraction until the worker resets
    // it; it is reset here, before the worker exists, so no frame reads a stale value. The
    // start is reported at once, so a run always reports at least its start and its end.
    VelaUtils::UncompressUtils::rate.store(0.0f);
    report(0.0f);
    std::shared_ptr<Work> work = work_;
    thread_ = std::thread([work, zip = savePath_, folder = storagePath_] {
        bool result = !work->cancel.load() && VelaUtils::UncompressUtils::UnZipFiles(zip, folder, nullptr, &work->cancel);
        work->complete.store(result && !work->cancel.load(), std::memory_order_relaxed);
        work->state.store(LState::Finish, std::memory_order_release);
    });
}

void InternalResMgr::Update() {
    if (done_) return;
    if (readFrame_ >= 0) {
        if (engine::Time::frameCount() > readFrame_) readPackage();
        return;
    }
    switch (state()) {
        case LState::Load:
            report(VelaUtils::UncompressUtils::rate.load());
            break;
        case LState::Finish: {
            // A finished extraction reports its end even when the worker was quicker than
            // every frame in between; a failed one never reports 1.
            const bool result = work_->complete.load(std::memory_order_relaxed);
            if (result) report(1.0f);
            complete(result);
            break;
        }
        case LState::None:
            break;
    }
}

namespace {
InternalResMgr::ProgressListener gProgressListener;
InternalResMgr::EndListener gEndListener;
}  // namespace

void InternalResMgr::SetProgressListener(ProgressListener onProgress, EndListener onEnd) {
    gProgressListener = std::move(onProgress);
    gEndListener = std::move(onEnd);
}

void InternalResMgr::report(float progress) {
    VelaLoadingAgent::Progress(kProgressStage, progress, kProgressTips);
    reported_ = true;
    if (gProgressListener) gProgressListener(kProgressTips, progress);
}

void InternalResMgr::complete(bool result) {
    if (done_) return;
    done_ = true;
    dispose();
    DeleteIfPresent(savePath_);
    // Only a whole run may leave the check file behind: the next start must not take a
    // half-extracted root for a finished one.
    if (!result) DeleteIfPresent(checkFile_);
    // Only a run that showed progress (an extraction, not a present archive) ends one.
    if (reported_ && gEndListener) gEndListener(result);
    FinishHandler handler = std::move(finishHandler_);
    finishHandler_ = nullptr;
    if (instance_.get() == this) instance_ = nullptr;
    if (gameObject()) engine::Object::Destroy(gameObject());
    if (handler) handler(result);
}

void InternalResMgr::dispose() {
    if (work_) work_->cancel.store(true);
    if (thread_.joinable()) thread_.join();
}

void InternalResMgr::OnDestroy() {
    dispose();
    if (instance_.get() == this) instance_ = nullptr;
}
