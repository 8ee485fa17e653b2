#pragma once
// The older resource updater: no version server, one patch-list file that carries the target
// resource version and the forced-update rule, the application package from one URL in that
// list, no screen and no retry; it reports to an IUpdate handle with numeric codes. It uses
// the game-side downloader twin (VelaNet::HttpLoader). Nothing in the client starts it.
//
//   initilize -> list download -> OnVersionInit -> forced package (OnForceUpdate) | patch
//   chain (OnStartUpdate, per patch OnUpdateVersion ... OnChageVersion) | OnUpdateComplete
//
// One instance; main thread only (the downloader calls back there). The handle is not owned:
// it must outlive the updater (Dispose drops it).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "launcher/version/UpdateInfoLst.h"
#include "launcher/version/VersionHelper.h"

namespace VelaUpdate {

// The updater's report codes: 10002 + the downloader's failure code for download failures.
class ResUpdateCode {
public:
    static constexpr int32_t UpdateInitError = 10000;
    static constexpr int32_t VersionInitError = 10001;
    static constexpr int32_t DownLoadError = 10002;
    static constexpr int32_t eUnreachable = 10008;
    static constexpr int32_t eError = 10009;
    static constexpr int32_t eAborted = 10010;
    static constexpr int32_t eConnectionTimedOut = 10011;
    static constexpr int32_t eTimedOut = 10012;
    static constexpr int32_t eDontSupportResume = 10013;
    static constexpr int32_t eFileLengthError = 10014;
    static constexpr int32_t eCRCError = 10015;
    static constexpr int32_t eUncompressError = 10016;
    static int32_t getRealErrorCode(int32_t code) { return code + DownLoadError; }
};

using VersionHelper = VelaLauncher::Version::Utils::VersionHelper;
using UpdateInfo = VelaLauncher::Cfg::UpdateInfo;
using PackageInfo = VelaLauncher::Cfg::PackageInfo;

// The patch-list file, mapped by key name.
struct UpdateInfoLst {
    NOX_TYPE(UpdateInfoLst)
    std::string version;  // dotted target resource version
    std::vector<PackageInfo> lst;
    int64_t forcesize = 0;  // megabytes; 0 or less: no size rule
    bool forceupdate = false;
    std::string forceurl;
    bool ignoreupdate = false;
};

class UpdateLst {
public:
    std::string version;
    int64_t forcesize = 0;  // bytes
    bool forceupdate = false;
    std::string forceurl;
    bool ignoreUpdate = false;
    std::map<int64_t, UpdateInfo> packageLst;

    // The list file's text; false and the reason when it is outside the format (the patch
    // entries are checked as the update agent's list: versions, names inside the folder).
    static bool Read(const std::string& text, UpdateLst& out, std::string& error);
};

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdateInit() = 0;
    virtual void OnVersionInit() = 0;
    virtual void OnStartUpdate(const std::string& cur, const std::string& dst) = 0;
    virtual void OnUpdateVersion(const std::string& cur, const std::string& dst) = 0;
    virtual void OnChageVersion(const std::string& version) = 0;
    virtual void OnUpdateProgress(const std::string& name, int32_t code, float progress) = 0;
    virtual void OnUpdateError(int32_t code) = 0;
    virtual void OnUpdateComplete() = 0;
    // action(folder) downloads the package into the folder.
    virtual void OnForceUpdate(std::function<void(const std::string&)> action) = 0;
    virtual void OnForceComplete(const std::string& file) = 0;
};

class UpdateLstMgr {
public:
    static UpdateLstMgr* Instance();
    static void Release();
    void Set(UpdateLst lst);
    const UpdateLst& Lst() const { return lst_; }
    bool needUpdate(int64_t src) const;
    bool needForceUpdate() const { return lst_.forceupdate; }
    int64_t getDstVersion() const;
    const std::string& getForceUrl() const { return lst_.forceurl; }

private:
    UpdateLst lst_;
    static std::unique_ptr<UpdateLstMgr> instance_;
};

class ResUpdateMgr : public std::enable_shared_from_this<ResUpdateMgr> {
public:
    // Makes the one instance and starts it; nothing while one exists.
    static void initilize(const std::string& storagePath, const std::string& baseUrl, const std::string& subUrl,
                          const std::string& curVersion, const std::string& absCfgPath, const std::string& absFileName,
                          IUpdate* handle);
    static ResUpdateMgr* Instance() { return instance_.get(); }
    // Drops the instance and disposes the downloader. Nothing without an instance.
    static void Dispose();

    int64_t CurVersion() const { return current_; }
    const std::map<int64_t, UpdateInfo>& Pool() const { return pool_; }

private:
    ResUpdateMgr() = default;
    void start();
    void onList(int32_t code);
    void decide();
    void nextPatch();
    void loadPackage(const std::string& folder);
    bool live() const { return instance_.get() == this; }

    std::string storagePath_, baseUrl_, subUrl_, cfgFile_, fileName_;
    IUpdate* handle_ = nullptr;
    int64_t current_ = 0;
    int64_t target_ = 0;
    std::map<int64_t, UpdateInfo> pool_;

    static std::shared_ptr<ResUpdateMgr> instance_;
};

}  // namespace VelaUpdate

NOX_DESCRIBE(VelaUpdate::UpdateInfoLst) {
    using C = VelaUpdate::UpdateInfoLst;
    t.Field("version", &C::version);
    t.Field("lst", &C::lst);
    t.Field("forcesize", &C::forcesize);
    t.Field("forceupdate", &C::forceupdate);
    t.Field("forceurl", &C::forceurl);
    t.Field("ignoreupdate", &C::ignoreupdate);
}
