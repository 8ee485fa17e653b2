#pragma once
// The launcher component of the scene "launcher": it prepares the settings, the SDK agent
// service and the update loading screen, reports the launch, runs the update agent and hands
// its scene object, renamed "_App", over to the game.
//
//   Awake: _InitEnviron (launch settings, rename, tweens, update settings, platform settings,
//          SDK glue, loading screen, launch report)
//   Start: develop-mode tools, the 1 s simulated progress, NoxVersionAgent.CheckVersion
//   onFinish: update report, versions saved, simulation dropped, LoadingAgent.Release, the
//          hand-over with "_App" and the UI plug-in factory
//
// It is the update agent's settings source and listener (forwarding to the settings, the SDK
// glue and the loading screen). The game runtime's entry lives above the launcher, so the
// application registers the hand-over at boot (SetHandOver); without one the launcher logs
// that it cannot start the game. When the launch settings do not load (no core
// configuration) the start stops there: StartFailed() tells the runner. One live instance;
// main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "launcher/loading/LoadingSimulation.h"
#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"
#include "platform/engine/scene/Component.h"

namespace VelaCommon::UI::Interface {
class IUIPluginFactory;
}

namespace VelaLauncher {

class AppLauncher : public engine::Component,
                    public VelaCommon::Update::Interface::IUpdateSetting,
                    public VelaCommon::Update::Interface::IUpdateListener {
public:
    static constexpr const char* kAppName = "_App";
    static constexpr float kSimulationSeconds = 1.0f;
    static constexpr size_t kTweenCapacity = 1000;
    static constexpr size_t kSequenceCapacity = 200;

    using HandOver = std::function<void(engine::GameObject*, VelaCommon::UI::Interface::IUIPluginFactory*)>;
    // The game's entry (NoxGameLaucher.Run), set by the application at boot; empty clears it.
    static void SetHandOver(HandOver handOver);
    // Each named step of the start-up and hand-over, for tests and diagnostics; empty clears.
    static void SetStepListener(std::function<void(std::string_view)> listener);
    static AppLauncher* Instance() { return _instance.get(); }
    // Whether a launcher's start stopped because its launch settings did not load.
    static bool StartFailed() { return startFailed_; }
    static void ResetStartFailed() { startFailed_ = false; }

    // Hands over at once (the last two steps of onFinish).
    void LaunchGame();
    LoadingSimulation* simulation() const { return _simulation.get(); }

    // IUpdateSetting
    std::string getAppTag() override;
    std::string getChannelId() override;
    std::string getSubChannelId() override;
    std::string getDeviceID() override;
    std::string getStoragePath() override;
    std::string getCurVersionUrl() override;
    std::string getCurClientVersion() override;
    std::string getCurResVersion() override;
    std::string getInsideVersionUr() override;
    std::string getInsideClientVersion() override;
    std::string getInsideResVersion() override;
    std::string getInstallFile() override;
    bool IsNeedUpdate() override;
    bool IsAAB() override;
    std::string getInsideEncryptKey() override;

    // IUpdateListener
    void onPatchedProgresss(float progress, const std::string& tips) override;
    void onPatchedTips(const std::string& tips) override;
    void onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) override;
    void onPatched(const std::string& clientVersion, const std::string& resVersion) override;
    void onFinish(const std::string& clientVersion, const std::string& resVersion) override;
    void installApk(const std::string& appFile) override;
    void onClearAppCache() override;
    void onSetLoadingShow(bool isShow, const std::string& tips) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _InitEnviron();
    void _StartCheck();
    void stopSimulation();
    static void step(std::string_view name);

    engine::Ref<engine::GameObject> _obj;
    std::unique_ptr<LoadingSimulation> _simulation;
    bool ready_ = false;

    static inline engine::Ref<AppLauncher> _instance;
    static inline bool startFailed_ = false;
};

}  // namespace VelaLauncher
