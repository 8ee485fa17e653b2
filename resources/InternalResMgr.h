#pragma once
// First-run extraction of the resources packed in the application package.
//
// Check looks for the scripts archive on disk and opens it as the file proxy will; when it is
// missing, or present but does not open (cut short, garbage), it reads the internal zip out
// of the package (a frame-stepped read of the package URL), saves it into the resource root,
// unzips it there on a worker thread while the loading progress is reported every frame (0
// when the worker starts, 1 once it succeeded, the worker's rate in between), and then calls
// the finish handler once with the result. One instance per check, on its own scene object
// "_InternalRes"; it destroys itself when done. Main thread, except the worker, which
// touches no engine object.
//
// A run is trusted only when it ended: a failed run removes the check file, and a zip left in
// the root by an interrupted run makes the next check delete the check file and start over.
//
// A single instance: created by Initilize, released by Release (a finished check releases it).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

class InternalResMgr : public engine::Component {
public:
    enum class LState : int32_t { None = 0, Load = 1, Finish = 2 };
    using FinishHandler = std::function<void(bool)>;
    // Hears every progress report of an extraction (tips, 0..1) and its end (the result), for
    // the first-run progress screen, which sits above this layer. Main thread.
    using ProgressListener = std::function<void(const std::string& tips, float progress)>;
    using EndListener = std::function<void(bool result)>;
    static constexpr int32_t kProgressStage = 0;  // the file-system and archive stage
    static constexpr const char* kProgressTips = "正在初始化资源，不会消耗流量哦";
    static constexpr const char* kObjectName = "_InternalRes";

    // Creates the instance on its own scene object; nothing while one is live. Main thread.
    static void Initilize();
    // The live instance, or null before Initilize, after Release and once its check finished.
    static InternalResMgr* Instance();
    // Stops a check under way (its handler is not called), destroys the scene object and
    // forgets the instance; nothing without one. Main thread.
    static void Release();
    // Replaces the listeners (empty ones forget them); they outlive instances.
    static void SetProgressListener(ProgressListener onProgress, EndListener onEnd);

    // checkFile: the scripts archive (ScriptPath joined with PkgFile); storagePath: the
    // resource root; internalRes: the zip's name in the package's streaming assets. The
    // handler is called exactly once, possibly inside this call.
    void Check(const std::string& checkFile, const std::string& storagePath, const std::string& internalRes,
               FinishHandler finishHandler);

    LState state() const;
    // The package URL of the internal zip for the running platform.
    static std::string PackageUrl(const std::string& internalRes);

    ~InternalResMgr() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // What the worker shares with the main thread: the result is written before the state,
    // and the state is published with release order so Finish implies the result is visible.
    struct Work {
        std::atomic<LState> state{LState::None};
        std::atomic<bool> complete{false};
        std::atomic<bool> cancel{false};
    };

    void startCheck();
    // Reads the zip out of the package, saves it and starts the worker.
    void readPackage();
    // Reports the extraction progress to the loading agent (stage 0).
    void report(float progress);
    void complete(bool result);
    void dispose();

    std::shared_ptr<Work> work_ = std::make_shared<Work>();
    FinishHandler finishHandler_;
    bool reported_ = false;
    std::string checkFile_;
    std::string storagePath_;
    std::string internalRes_;
    std::string savePath_;
    std::thread thread_;
    bool done_ = false;
    int64_t readFrame_ = -1;  // the frame the package read was asked in; -1: none asked

    static engine::Ref<InternalResMgr> instance_;
};
