#pragma once
// The entry component of the game side, attached by NoxGameLaucher::Run to the object the
// launcher hands over. It starts every framework service in a fixed order, passes focus and
// pause changes on, turns the Escape key into Lua command 33 and releases everything in a
// fixed order at quit. Process-wide (one instance); main thread.
//
// The awake steps of the start-up run when it is created (Awake), the start steps when it
// starts (Start); the start steps end in the first-run extraction check, whose answer drives
// onInitNoxFS, then onInitComplete, then onConfigComplete. A failed file-system or pool step
// reports a red loading message and stops there: there is no retry. The quit chain (the table
// in QuitChain) runs once, at application quit or from Release. Each step is marked through
// AppSteps.
//
// A single instance: created by NoxGameLaucher::Run (which attaches it to the hand-over object;
// the engine owns the component), released by Release (the quit chain, then forgotten).
#include <string>

#include "platform/engine/scene/Component.h"

class AppMain : public engine::Component {
public:
    static inline const std::string kFileSystemFailed = "<color=#e20003ff>初始化文件系统失败,请重启哦~~</color>";
    static inline const std::string kPoolsFailed = "<color=#e20003ff>初始化文件系统失败,请重启哦~~~</color>";

    // The one AppMain, or null before the hand-over and after Release.
    static AppMain* Instance() { return instance_.get(); }
    // Seconds since the application started, taken when the component was created.
    static inline float TimeStamp = 0;
    // Runs the quit chain of the instance and forgets it (nothing without one).
    static void Release();

    // False until the file system and the pools have started.
    bool IsInitComplete = false;
    // The step the start-up chain stopped on ("file system failed", "pools failed"), or empty
    // while it has not stopped; the runner ends the run on it.
    const std::string& startUpFailure() const { return startUpFailure_; }

    // The services' completion handlers (the extraction check, the pools, the tables).
    void onInitNoxFS(bool success);
    void onInitComplete(bool success);
    void onConfigComplete();

    // No operation.
    void CheckAppRes() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Hands the services below the application shell what they reach upwards through: the
    // launcher hand-over's Lua class, the event reports' HTTP post.
    static void registerUpperServices();
    void FristStartCheck();
    // Starts the log back end and makes it LogUtils' one back end.
    void startLog();
    // Develop mode only: the monitor, the debug lines and the error window.
    void startDevelopTools();
    void onQuit();
    // Loading progress for the loading screen, as a named event on the app dispatcher.
    static void dispatchProgress(int32_t progress, const std::string& text);

    bool quit_ = false;
    std::string startUpFailure_;

    static engine::Ref<AppMain> instance_;  // main thread
};
