#pragma once
// The runner's side of the update agent until the launcher component exists: the settings
// source and the listener, forwarding to the launcher's settings and SDK glue. The headless
// runner has no update screen, so each report is logged ("[update] ..."), and a warning's
// button is pressed by itself after confirmDelay seconds of engine time, as a user would
// press it. onFinish stores the versions and runs the hand-over given at construction.
// Main thread; the host must outlive the agent.
#include <functional>
#include <string>

#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"

namespace VelaLauncher::Version {

class LauncherUpdateHost : public VelaCommon::Update::Interface::IUpdateSetting,
                           public VelaCommon::Update::Interface::IUpdateListener {
public:
    explicit LauncherUpdateHost(std::function<void()> handOver, float confirmDelay = 2.0f)
        : handOver_(std::move(handOver)), confirmDelay_(confirmDelay) {}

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

    void onPatchedProgresss(float progress, const std::string& tips) override;
    void onPatchedTips(const std::string& tips) override;
    void onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) override;
    void onPatched(const std::string& clientVersion, const std::string& resVersion) override;
    void onFinish(const std::string& clientVersion, const std::string& resVersion) override;
    void installApk(const std::string& appFile) override;
    void onClearAppCache() override;
    void onSetLoadingShow(bool isShow, const std::string& tips) override;

private:
    std::function<void()> handOver_;
    float confirmDelay_;
};

}  // namespace VelaLauncher::Version
