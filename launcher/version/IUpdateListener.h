#pragma once
// What the update agent reports to the launcher, on the main thread. A warning suspends the
// agent until the user confirms it: onConfirm resumes it at the step the warning names.
#include <functional>
#include <string>

namespace VelaCommon::Update::Interface {

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    // progress 0 to 1.
    virtual void onPatchedProgresss(float progress, const std::string& tips) = 0;
    virtual void onPatchedTips(const std::string& tips) = 0;
    virtual void onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) = 0;
    // An archive was installed: the versions to store.
    virtual void onPatched(const std::string& clientVersion, const std::string& resVersion) = 0;
    // The check ended: the versions to store before the game starts.
    virtual void onFinish(const std::string& clientVersion, const std::string& resVersion) = 0;
    virtual void installApk(const std::string& appFile) = 0;
    // Deletes the downloaded scripts, resources and configuration copies and reloads the
    // settings.
    virtual void onClearAppCache() = 0;
    virtual void onSetLoadingShow(bool isShow, const std::string& tips) = 0;
};

}  // namespace VelaCommon::Update::Interface
