/*
 * Offers the static download calls and ties the manager's lifetime to a scene component. The three
 * public download functions differ only in the fragment size, resume flag and URL joining they
 * pass to Start, which forwards to the manager or refuses when Initialize has not run. Update
 * delivers the worker's results each frame. Since a destroyed component can linger after a new one
 * has taken over, Update, Dispose and OnDestroy touch the manager only if its owner matches.
 */
#include "net/HttpLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaNet {

namespace {
void CheckMainThread(const char* what) {
    if (engine::Engine* e = engine::Engine::Current()) e->CheckMainThread(what);
}
}  // namespace

template <class P>
engine::Ref<BasicHttpLoader<P>> BasicHttpLoader<P>::instance_;

template <class P>
BasicHttpLoader<P>* BasicHttpLoader<P>::Instance() {
    // The reference can still be set after its object was destroyed from elsewhere, so liveness is
    // tested and callers only need to check for null.
    return instance_.IsLive() ? instance_.get() : nullptr;
}

template <class P>
void BasicHttpLoader<P>::Initialize(const std::string& storagePath, const std::string& baseUrl) {
    CheckMainThread("HttpLoader::Initialize");
    // A repeated call changes neither the storage folder nor the base URL of the live loader.
    if (Instance()) return;
    if (!engine::Engine::Current()) {
        engine::Debug::LogError(std::string(P::kName) + " HttpLoader needs a running engine");
        return;
    }
    engine::GameObject* go = engine::GameObject::Create(Tag);
    engine::DontDestroyOnLoad(go);
    BasicHttpLoader* loader = go->AddComponent<BasicHttpLoader>();
    instance_ = engine::Ref<BasicHttpLoader>(loader);
    // A manager left by a loader whose object is still being destroyed belongs to it; this
    // loader starts its own.
    if (BasicHttpLoadMgr<P>* old = BasicHttpLoadMgr<P>::Instance(); old && old->owner() != loader)
        BasicHttpLoadMgr<P>::Release();
    // The slot is now either empty or already owned by this loader, so Create cannot return
    // another loader's manager.
    BasicHttpLoadMgr<P>& mgr = BasicHttpLoadMgr<P>::Create(loader);
    mgr.SetStoragePath(storagePath);
    mgr.SetBaseURL(baseUrl);
    // A failure here is only logged: the loader stays initialised and accepts downloads.
    try {
        P::CreateFolder(storagePath);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(P::kName) + " HttpLoader: cannot create the storage folder " + storagePath +
                                ": " + e.what());
    }
}

template <class P>
void BasicHttpLoader<P>::Start(const char* what, const std::string& url, const std::string& resourceName,
                               const std::string& customId, FinishCallback onFinish, ProgressCallback onProgress,
                               SaveSizeCallback onSaveSize, const std::string& unzipPath, int64_t fileLength,
                               const std::string& fileCRC, int32_t fragmentSize, bool needResume, bool joinBaseUrl) {
    CheckMainThread(what);
    // Both have to exist: a manager whose loader is no longer live takes no new downloads.
    BasicHttpLoadMgr<P>* mgr = Instance() ? BasicHttpLoadMgr<P>::Instance() : nullptr;
    if (!mgr) {
        // Refuse is static and so works without a manager; the caller's finish callback still
        // runs, with eError, before this returns.
        BasicHttpLoadMgr<P>::Refuse(customId, onFinish, HttpLoadCode::eError,
                                    std::string(what) + " of " + url + ": the HttpLoader is not initialised");
        return;
    }
    mgr->Download(url, resourceName, customId, std::move(onFinish), std::move(onProgress), std::move(onSaveSize),
                  unzipPath, fileLength, fileCRC, fragmentSize, needResume, joinBaseUrl);
}

template <class P>
void BasicHttpLoader<P>::DownloadSmall(const std::string& url, const std::string& resourceName,
                                       const std::string& customId, FinishCallback onFinish,
                                       ProgressCallback onProgress, SaveSizeCallback onSaveSize,
                                       const std::string& unzipPath, int64_t fileLength, const std::string& fileCRC) {
    // The last three arguments mean one piece, no resume, and joined to the base URL.
    Start("DownloadSmall", url, resourceName, customId, std::move(onFinish), std::move(onProgress),
          std::move(onSaveSize), unzipPath, fileLength, fileCRC, 0, false, true);
}

template <class P>
void BasicHttpLoader<P>::DownloadLarge(const std::string& url, const std::string& resourceName,
                                       const std::string& customId, FinishCallback onFinish,
                                       ProgressCallback onProgress, SaveSizeCallback onSaveSize,
                                       const std::string& unzipPath, int64_t fileLength, const std::string& fileCRC) {
    // STREAM_FRAGMENT is 0x40000, which is 262144 bytes or 256 KiB; the first true asks for
    // resume, the second for the base URL.
    Start("DownloadLarge", url, resourceName, customId, std::move(onFinish), std::move(onProgress),
          std::move(onSaveSize), unzipPath, fileLength, fileCRC, STREAM_FRAGMENT, true, true);
}

template <class P>
void BasicHttpLoader<P>::DownloadWithUrl(const std::string& url, const std::string& resourceName,
                                         const std::string& customId, FinishCallback onFinish,
                                         ProgressCallback onProgress, SaveSizeCallback onSaveSize, bool needResume,
                                         const std::string& unzipPath, int64_t fileLength, const std::string& fileCRC) {
    // The final false keeps the base URL out, so even a URL without an http prefix is passed on
    // unchanged.
    Start("DownloadWithUrl", url, resourceName, customId, std::move(onFinish), std::move(onProgress),
          std::move(onSaveSize), unzipPath, fileLength, fileCRC, STREAM_FRAGMENT, needResume, false);
}

template <class P>
void BasicHttpLoader<P>::Dispose() {
    CheckMainThread("HttpLoader::Dispose");
    BasicHttpLoader* loader = Instance();
    if (!loader) return;
    // Cleared before the release, so that a finish callback running meanwhile finds no instance: a
    // new download is refused and a nested Dispose returns at once.
    instance_.Reset();
    if (BasicHttpLoadMgr<P>* mgr = BasicHttpLoadMgr<P>::Instance(); mgr && mgr->owner() == loader)
        BasicHttpLoadMgr<P>::Release();
    // The object goes at the end of the frame, so the loader pointer was still valid for the owner
    // test above. The later OnDestroy finds the manager gone or owned by a newer loader and leaves
    // it alone.
    engine::Object::Destroy(loader->gameObject());
}

template <class P>
void BasicHttpLoader<P>::Update() {
    // Without the owner test, an old component awaiting destruction would also drive the new
    // loader's worker.
    if (BasicHttpLoadMgr<P>* mgr = BasicHttpLoadMgr<P>::Instance(); mgr && mgr->owner() == this)
        mgr->UncompressMgr().OnUpdate();
}

template <class P>
void BasicHttpLoader<P>::OnDestroy() {
    // Covers an object destroyed without Dispose; the manager and its worker would otherwise
    // outlive their loader.
    if (BasicHttpLoadMgr<P>* mgr = BasicHttpLoadMgr<P>::Instance(); mgr && mgr->owner() == this)
        BasicHttpLoadMgr<P>::Release();
}

// Each policy has its own instance_ and manager slot, so initialising or disposing one copy leaves
// the other untouched.
template class BasicHttpLoader<GameSideDownloads>;
template class BasicHttpLoader<LauncherSideDownloads>;

}  // namespace VelaNet
