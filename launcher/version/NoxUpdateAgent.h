#pragma once
// The launcher's update state machine, first half: it learns the installed versions from its
// settings, finishes a package installation a previous run started (the install flag), asks
// the version server for the published client and resource versions, and decides between a
// forced application update, the resource check and plain completion.
//
//   CheckVersion -> init -> startCheck -> install-flag check -> version request series (up to
//   four sends, 1 s apart after failures) -> reply read -> forced update warning | resource
//   check | onComplete -> onFinish -> Dispose
//
// A warning suspends the machine until the user confirms it through the listener; its
// confirm action resumes the machine at the step the warning names. One process-wide
// instance; main thread only (HTTP replies and the delayed re-send arrive there). The
// setting and the listener are not owned: they must outlive the agent (Dispose drops them).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"
#include "launcher/version/NoxLoadInfo.h"
#include "launcher/version/NoxVersionCfg.h"
#include "launcher/version/UpdateInfoLst.h"

namespace VelaLauncher::Version {

class NoxUpdateAgent : public std::enable_shared_from_this<NoxUpdateAgent> {
public:
    using IUpdateSetting = VelaCommon::Update::Interface::IUpdateSetting;
    using IUpdateListener = VelaCommon::Update::Interface::IUpdateListener;

    // User-facing texts.
    static constexpr const char* kRequestFailedTips = "获取资源版本信息错误，请检查网络状况";
    static constexpr const char* kReplyMsgTips = "检查资源版本失败：";
    static constexpr const char* kReplyUnreadableTips = "检查资源版本失败,请重试";
    static constexpr const char* kClientTooOldTips = "您的客户端版本过老,需要下载新的客户端";
    static constexpr const char* kLoadingTips = "进入中请稍候";
    // Sends of one request series; the re-send delay (s) and each request's time-out (s).
    static constexpr int32_t kMaxVersionRequests = 4;
    static constexpr float kResendDelay = 1.0f;
    static constexpr double kRequestTimeout = 20.0;
    // Resource, patch and package installation texts ("{0}" marks where a value goes).
    static constexpr const char* kResLoadingTips = "正在加载资源:{0}mb,下载速度:{1}....";
    static constexpr const char* kResInstallTips = "安装资源中,请稍候......";
    static constexpr const char* kResFailedTips = "初始化资源失败：{0} 请重试";
    static constexpr const char* kListRequestFailedTips = "获取补丁包信息错误,请检查网络状况";
    static constexpr const char* kListRequestFailedCheckTips = "初始化版本信息失败,请检查网络状况";
    static constexpr const char* kListUnreadableTips = "获取补丁列表失败，请重试";
    static constexpr const char* kListUnreadableCheckTips = "初始化版本信息失败,请重试";
    static constexpr const char* kPatchSizeTips = "有新的游戏内容：{0}mb 需要下载";
    static constexpr const char* kPatchLoadingTips = "正在加载补丁包:({1}/{2}),总大小:{0}mb,下载速度:{3}....";
    static constexpr const char* kPatchInstallTips = "安装补丁包({0}/{1})";
    static constexpr const char* kPatchInstallCheckTips = "玩命初始化资源信息中......";
    static constexpr const char* kPatchFailedTips = "安装补丁包失败 错误码：{0} 请重试";
    static constexpr const char* kPatchFailedCheckTips = "初始化资源信息错误 错误码：{0} 请重试";
    static constexpr const char* kApkTips = "下载安装包";
    static constexpr const char* kApkLoadingTips = "下载安装包({0}mb/{1}mb)";
    static constexpr const char* kApkFailedTips = "下载安装包失败 错误码：{0} 请重试";
    // SDK events: a failed full archive, the full archive's download speed.
    static constexpr const char* kResFailedEvent = "0";
    static constexpr const char* kSpeedEvent = "1";
    // Seconds between speed texts and between speed events.
    static constexpr double kSpeedTextInterval = 2.0;
    static constexpr double kSpeedEventInterval = 5.0;

    // Makes the instance when there is none (init with the setting and listener), then starts
    // the check. A call while an instance exists starts the check again on it, with the
    // setting and listener of the first call.
    static void CheckVersion(IUpdateSetting* setting, IUpdateListener* listener);
    // Ends the agent: the instance goes, the SDK's downloads are opened again, the
    // main-thread queue and the downloader are released. Does nothing without an instance.
    static void Dispose();
    // The live instance, or null.
    static NoxUpdateAgent* Instance() { return instance_.get(); }

    // State, for the launcher's screens and the tests.
    int64_t ClientVer() const { return _mClientVer; }
    int64_t ResVer() const { return _mResVer; }
    const std::string& VersionUrl() const { return _mVersionUrl; }
    int64_t MinClientVer() const { return _mMinClientVer; }
    int64_t MinResVer() const { return _mMinResVer; }
    int64_t DstClientVer() const { return _mDstClientVer; }
    int64_t DstResVer() const { return _mDstResVer; }
    const Cfg::NoxVersionCfg& VersionCfg() const { return _cfg; }
    bool IsCheck() const { return _mIsCheck; }
    bool IsEnabledUpdate() const { return isEnabledUpdate; }
    bool IsShowloading() const { return isShowloading; }
    int32_t CurReqServer() const { return _CurReqServer; }
    // The plain request JSON of the current series.
    const std::string& RequestArgs() const { return _args; }

    // Whether the installed client must be replaced before anything else, by the minimum and
    // target versions and is_enforce_update of the reply.
    bool needForceUpdate() const;

    // The outcome of reading an unscrambled reply.
    struct Reply {
        enum class Kind { Data, Msg, Unreadable } kind = Kind::Unreadable;
        Cfg::NoxVersionCfg cfg;  // Data: the mapped "data" object
        std::string msg;         // Msg: the text of "msg"
        std::string error;       // Unreadable: why (for the log)
    };
    // Parses the text as it is; only when that fails, again with every backslash-r-backslash-n
    // sequence and then every backslash removed. "data" must be an object whose members map
    // onto NoxVersionCfg and whose two versions are in the version format. Never throws.
    static Reply ReadReply(const std::string& text);

private:
    NoxUpdateAgent() = default;
    static void initilize(IUpdateSetting* setting, IUpdateListener* listener);
    void init(IUpdateSetting* setting, IUpdateListener* listener);
    void startCheck();
    void checkApkInstallState();
    void clearAppCache();
    void checkAppRes();
    void _SendVersionReq();
    void onVersionReply(bool ok, const std::string& text);
    void initVersionInfo(const Cfg::NoxVersionCfg& cfg);
    void checkVersion();
    // Resource presence, the full resource archive, the patch chain and the package.
    void checkInitRes();
    void startDownloadRes();
    void onUpdateDownloadRes(int64_t saved, int64_t total);
    void onDownloadResProcess(float fraction);
    void onDownloadRes(int32_t code);
    void startCheckUpdate();
    void getPackageLst();
    void onPackageLst(bool ok, const std::string& text);
    // Builds the pool from the list text; false (and the reason) when it is unreadable.
    bool initPackage(const std::string& text, std::string& error);
    void checkPackage(const std::string& text);
    void patchGame();
    void onUpdateSaveSize(int64_t saved, int64_t total);
    void onUpdateProcess(float fraction);
    void onLoadPackage(int32_t code);
    void loadApk();
    void onSaveApk(int64_t saved, int64_t total);
    void onLoadApk(int32_t code, const std::string& customId);
    void resetSpeed();
    void patchListUnreadable();
    void onComplete();
    // Shows the warning; confirming it runs then (when the agent still lives).
    void warn(const std::string& tips, void (NoxUpdateAgent::*then)());
    // A new request series (the confirm action of the request warnings).
    void restartSeries();
    // A callback that runs fn on this instance when it is still the live one.
    std::function<void()> bind(void (NoxUpdateAgent::*fn)());
    // A version text of the settings; a text outside the format counts as 0 (logged).
    static int64_t settingVersion(const std::string& text, const char* what);
    // "{0:0}": a whole number; "{0:f}": two decimals.
    static std::string Whole(double value);
    static std::string TwoDecimals(double value);
    // A length member of the reply ("" or unreadable: 0, no check).
    static int64_t replySize(const std::string& text, const char* what);

public:
    // The speed text of a size report (main thread); withEvent also updates the speed record
    // and sends it to the platform SDK at most every kSpeedEventInterval seconds.
    std::string GetDownloadStr(int64_t saved, int64_t total, bool withEvent);
    const std::map<int64_t, Cfg::UpdateInfo>& UpdatePool() const { return _mUpdatePool; }
    double UpdateSize() const { return _mUpdateSize; }
    const std::string& WarringTips() const { return _mWarringTips; }
    const NoxLoadInfo& UploadInfo() const { return _uploadInfo; }

private:

    IUpdateSetting* _mSetting = nullptr;
    IUpdateListener* _mListener = nullptr;
    Cfg::NoxVersionCfg _cfg;
    int64_t _mClientVer = 0;
    int64_t _mResVer = 0;
    std::string _mVersionUrl;
    int64_t _mMinClientVer = 0;
    int64_t _mMinResVer = 0;
    int64_t _mDstClientVer = 0;
    int64_t _mDstResVer = 0;
    bool isEnabledUpdate = true;
    bool isShowloading = true;
    bool _mIsCheck = false;
    int32_t _CurReqServer = 0;
    std::string _url;
    std::string _args;
    bool _hasReply = false;  // a reply's versions were read

    std::map<int64_t, Cfg::UpdateInfo> _mUpdatePool;
    double _mUpdateSize = 0;  // megabytes of the chain
    double _preProcess = 0;   // progress share of one patch
    double _curProcess = 0;   // progress reached
    int32_t _loadPatchCount = 0;
    bool _isDownloadFinsh = false;
    int64_t _curSaveSize = 0;
    double useTime = 0;
    double _curTime = 0;
    double _uploadTime = 0;
    std::string _tmpSpeedstr;
    std::string _patchTips;       // the last patch download text, with the speed and patch it shows
    std::string _patchTipsSpeed;
    int32_t _patchTipsIndex = -1;
    NoxLoadInfo _uploadInfo;
    std::string _mForceFile;
    std::string _mWarringTips;

    static std::shared_ptr<NoxUpdateAgent> instance_;
};

}  // namespace VelaLauncher::Version
