// The update agent is one shared instance; every deferred step (an HTTP reply, the delayed
// re-send, a warning's confirm action) holds only a weak reference and runs only while that
// instance is still the live one, so a reply or a confirmation that arrives after Dispose (or
// after a new agent was made) does nothing. A step that ends the agent (onComplete ->
// Dispose) runs while its caller keeps the instance alive, so nothing touches freed state.
//
// The version request is the JSON {"channelId", "developTag"} through the keyed text
// scrambler, posted as the body; the reply is the scrambled JSON {"data": {...}} or {"msg"}.
#include "launcher/version/NoxUpdateAgent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "launcher/sdk/SDKTools.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/version/NoxUpdateCode.h"
#include "launcher/version/NoxLoom.h"
#include "launcher/version/VersionHelper.h"
#include "net/HttpLoader.h"
#include "net/WebTools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "platform/engine/Time.h"

namespace VelaLauncher::Version {

using Utils::VersionHelper;
namespace fs = std::filesystem;

std::shared_ptr<NoxUpdateAgent> NoxUpdateAgent::instance_;

namespace {

void Replace(std::string& text, std::string_view what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

void RemoveAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// The tree of the text when it is a JSON object; null otherwise.
std::unique_ptr<VelaJson::JsonData> ParseObject(std::string_view text) {
    auto tree = VelaJson::Json::ToObject(text);
    if (tree && tree->kind() != VelaJson::JsonData::Kind::Object) tree.reset();
    return tree;
}

// The full path of the package named in the install flag when it lies inside the storage
// folder (a relative name counts from that folder); empty otherwise.
std::string PackageInStorage(const std::string& package, const std::string& storage) {
    if (package.empty() || storage.empty()) return "";
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(storage, ec), ec);
    if (ec) return "";
    fs::path file(package);
    if (file.is_relative()) file = root / file;
    file = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec) return "";
    const fs::path rel = file.lexically_relative(root);
    if (rel.empty() || rel == "." || *rel.begin() == "..") return "";
    return fs::path(package).is_relative() ? file.string() : package;
}

}  // namespace

// --- life ---------------------------------------------------------------------------------

void NoxUpdateAgent::CheckVersion(IUpdateSetting* setting, IUpdateListener* listener) {
    if (!instance_) initilize(setting, listener);
    const std::shared_ptr<NoxUpdateAgent> self = instance_;
    self->startCheck();
}

void NoxUpdateAgent::initilize(IUpdateSetting* setting, IUpdateListener* listener) {
    instance_.reset(new NoxUpdateAgent());
    instance_->init(setting, listener);
}

void NoxUpdateAgent::init(IUpdateSetting* setting, IUpdateListener* listener) {
    _mSetting = setting;
    _mListener = listener;
    if (_mSetting) {
        _mClientVer = settingVersion(_mSetting->getCurClientVersion(), "current client version");
        _mResVer = settingVersion(_mSetting->getCurResVersion(), "current resource version");
        _mVersionUrl = _mSetting->getCurVersionUrl();
    }
    auto tools = SDK::SDKTools::GetInstance();
    tools->setResExtracting(true);
    tools->closeDownloads();
}

void NoxUpdateAgent::Dispose() {
    if (!instance_) return;
    const std::shared_ptr<NoxUpdateAgent> self = std::move(instance_);
    self->_mSetting = nullptr;
    self->_mListener = nullptr;
    auto tools = SDK::SDKTools::GetInstance();
    tools->setResExtracting(false);
    tools->openDownloads();
    NoxLoom::Release();
    VelaCommon::HTTP::HttpLoader::Dispose();
}

std::function<void()> NoxUpdateAgent::bind(void (NoxUpdateAgent::*fn)()) {
    return [weak = weak_from_this(), fn] {
        const std::shared_ptr<NoxUpdateAgent> self = weak.lock();
        if (self && self == instance_) ((*self).*fn)();
    };
}

int64_t NoxUpdateAgent::settingVersion(const std::string& text, const char* what) {
    int64_t version = 0;
    std::string error;
    if (!VersionHelper::TryStrToVersion(text, version, error))
        engine::Debug::LogError(std::string("NoxUpdateAgent: the ") + what + " counts as 0: " + error);
    return version;
}

// --- check --------------------------------------------------------------------------------

void NoxUpdateAgent::startCheck() {
    if (!_mSetting) {
        engine::Debug::LogError("NoxUpdateAgent: no update setting; the check ends");
        onComplete();
        return;
    }
    if (!_mSetting->IsNeedUpdate()) {
        onComplete();
        return;
    }
    checkApkInstallState();
    if (instance_.get() != this) return;  // a listener call ended the agent
    checkAppRes();
}

void NoxUpdateAgent::checkApkInstallState() {
    const int64_t inside = settingVersion(_mSetting->getInsideClientVersion(), "packaged client version");
    int64_t flagged = inside;
    const std::string flagFile = _mSetting->getInstallFile();
    if (!flagFile.empty() && VersionHelper::IsFileExists(flagFile)) {
        std::string text = VersionHelper::LoadFile(flagFile);
        RemoveAll(text, "\r");
        RemoveAll(text, "\n");
        std::vector<std::string> parts;
        for (size_t start = 0; start <= text.size();) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            if (comma > start) parts.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
        const std::string package = parts.empty() ? "" : parts[0];
        if (parts.size() > 1) flagged = settingVersion(parts[1], "install flag's client version");
        const std::string path = PackageInStorage(package, _mSetting->getStoragePath());
        if (path.empty())
            engine::Debug::LogError("NoxUpdateAgent: the install flag names a package outside the storage folder (" +
                                    package + "); only the flag is deleted");
        if (!path.empty() && inside < flagged && VersionHelper::IsFileExists(path)) {
            if (_mListener) _mListener->installApk(path);
            return;
        }
        if (!path.empty()) VersionHelper::DelFile(path);
        VersionHelper::DelFile(flagFile);
        clearAppCache();
    }
    if (_mClientVer < inside) clearAppCache();
}

void NoxUpdateAgent::clearAppCache() {
    _mClientVer = settingVersion(_mSetting->getInsideClientVersion(), "packaged client version");
    _mResVer = settingVersion(_mSetting->getInsideResVersion(), "packaged resource version");
    _mVersionUrl = _mSetting->getInsideVersionUr();
    if (_mListener) _mListener->onClearAppCache();
}

// --- version request ------------------------------------------------------------------------

void NoxUpdateAgent::checkAppRes() {
    VelaJson::JsonDict args;
    args.emplace_back("channelId", VelaJson::JsonValue(_mSetting->getChannelId()));
    args.emplace_back("developTag", VelaJson::JsonValue(_mSetting->getDeviceID()));
    _args = VelaJson::Json::Serialize(VelaJson::JsonValue(std::move(args)));
    _url = _mVersionUrl;
    _SendVersionReq();
}

void NoxUpdateAgent::restartSeries() {
    _CurReqServer = 0;
    checkAppRes();
}

void NoxUpdateAgent::_SendVersionReq() {
    if (_CurReqServer >= kMaxVersionRequests) {
        warn(kRequestFailedTips, &NoxUpdateAgent::restartSeries);
        return;
    }
    ++_CurReqServer;
    std::string body;
    try {
        body = VelaCommon::Utils::FileUtils::passport_encrypt(_args, _mSetting->getInsideEncryptKey());
    } catch (const std::exception& e) {
        // Counts as a failed request: the series goes on and ends in its warning.
        engine::Debug::LogError(std::string("NoxUpdateAgent: the version request cannot be scrambled: ") + e.what());
        onVersionReply(false, "");
        return;
    }
    VelaCommon::HTTP::WebTools::HttpPosReq(
        _url, body,
        [weak = weak_from_this()](bool ok, int32_t code, const std::string& text) {
            const std::shared_ptr<NoxUpdateAgent> self = weak.lock();
            if (!self || self != instance_) return;
            if (!ok) engine::Debug::LogWarning("NoxUpdateAgent: version request failed, code " + std::to_string(code));
            self->onVersionReply(ok, text);
        },
        kRequestTimeout);
}

void NoxUpdateAgent::onVersionReply(bool ok, const std::string& text) {
    if (!ok) {
        if (!NoxLoom::QueueOnMainThread(bind(&NoxUpdateAgent::_SendVersionReq), kResendDelay)) {
            engine::Debug::LogError("NoxUpdateAgent: the re-send cannot be queued; the series ends");
            warn(kRequestFailedTips, &NoxUpdateAgent::restartSeries);
        }
        return;
    }
    Reply reply;
    try {
        reply = ReadReply(VelaCommon::Utils::FileUtils::passport_decrypt(text, _mSetting->getInsideEncryptKey()));
    } catch (const std::exception& e) {
        reply.kind = Reply::Kind::Unreadable;
        reply.error = std::string("the reply does not unscramble: ") + e.what();
    }
    switch (reply.kind) {
        case Reply::Kind::Data:
            try {
                initVersionInfo(reply.cfg);
                checkVersion();
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("NoxUpdateAgent: acting on the version reply failed: ") + e.what());
                if (instance_.get() == this) warn(kReplyUnreadableTips, &NoxUpdateAgent::restartSeries);
            }
            return;
        case Reply::Kind::Msg:
            warn(std::string(kReplyMsgTips) + reply.msg, &NoxUpdateAgent::restartSeries);
            return;
        case Reply::Kind::Unreadable:
            engine::Debug::LogError("NoxUpdateAgent: unreadable version reply: " + reply.error);
            warn(kReplyUnreadableTips, &NoxUpdateAgent::restartSeries);
            return;
    }
}

NoxUpdateAgent::Reply NoxUpdateAgent::ReadReply(const std::string& text) {
    Reply reply;
    try {
        auto tree = ParseObject(text);
        if (!tree) {
            std::string stripped = text;
            RemoveAll(stripped, "\\r\\n");
            RemoveAll(stripped, "\\");
            tree = ParseObject(stripped);
        }
        if (!tree) {
            reply.error = "not a JSON object";
            return reply;
        }
        if (const VelaJson::JsonData* data = tree->Get("data")) {
            if (data->kind() != VelaJson::JsonData::Kind::Object) {
                reply.error = "\"data\" is not an object";
                return reply;
            }
            // Every member of the record is a text; an object or a list in its place is not
            // in the protocol (the mapping would leave the default there).
            for (const VelaUtils::FieldInfo& field : VelaUtils::TypeOf<Cfg::NoxVersionCfg>().fields) {
                const VelaJson::JsonData* member = data->Get(field.name);
                if (member && (member->kind() == VelaJson::JsonData::Kind::Object ||
                               member->kind() == VelaJson::JsonData::Kind::Array)) {
                    reply.error = "\"" + std::string(field.name) + "\" is not a text";
                    return reply;
                }
            }
            auto cfg = VelaJson::Json::GetObjT<Cfg::NoxVersionCfg>(data);
            if (!cfg) {
                reply.error = "\"data\" does not map onto the version record";
                return reply;
            }
            int64_t version = 0;
            if (!VersionHelper::TryStrToVersion(cfg->clientVersion, version, reply.error) ||
                !VersionHelper::TryStrToVersion(cfg->resourceVersion, version, reply.error))
                return reply;
            reply.kind = Reply::Kind::Data;
            reply.cfg = std::move(*cfg);
            return reply;
        }
        if (const VelaJson::JsonData* msg = tree->Get("msg")) {
            reply.kind = Reply::Kind::Msg;
            reply.msg = msg->ToString();
            return reply;
        }
        reply.error = "neither \"data\" nor \"msg\"";
    } catch (const std::exception& e) {
        reply = Reply{};
        reply.error = e.what();
    }
    return reply;
}

void NoxUpdateAgent::initVersionInfo(const Cfg::NoxVersionCfg& cfg) {
    _cfg = cfg;
    // The reply has no separate minimum versions: minimum and target are the published ones.
    _mMinClientVer = _mDstClientVer = VersionHelper::strToVersion(_cfg.clientVersion);
    _mMinResVer = _mDstResVer = VersionHelper::strToVersion(_cfg.resourceVersion);
    _hasReply = true;
    _mIsCheck = std::to_string(_mDstClientVer) + "." + std::to_string(_mDstResVer) == _cfg.checkedVersion;
    isEnabledUpdate = _cfg.internalUpdate == "1";
    isShowloading = _cfg.is_showloading == "1";
    if (_mListener) _mListener->onSetLoadingShow(isShowloading, kLoadingTips);
    if (instance_.get() != this) return;
    VelaCommon::HTTP::HttpLoader::Initialize(_mSetting->getStoragePath(), _cfg.download_url);
}

bool NoxUpdateAgent::needForceUpdate() const {
    if (_mClientVer < _mMinClientVer) return true;
    if (_mClientVer == _mDstClientVer) return false;
    return _cfg.is_enforce_update == "1";
}

void NoxUpdateAgent::checkVersion() {
    if (needForceUpdate()) {
        warn(kClientTooOldTips, &NoxUpdateAgent::loadApk);
        return;
    }
    checkInitRes();
}

// --- resources ----------------------------------------------------------------------------

void NoxUpdateAgent::checkInitRes() {
    auto* launch = Setting::LaunchSetting::Instance();
    // Without the launcher's folders the downloaded marker has no place: it counts as missing
    // (a relative name would be looked up in the working folder).
    if (!launch->IsReady())
        engine::Debug::LogWarning("NoxUpdateAgent: the launcher settings are not ready; no downloaded resources");
    else if (VersionHelper::IsFileExists(launch->ResOutsideResFile())) {
        startCheckUpdate();
        return;
    }
    // The copy packaged with the application: read through the package reader, which tells a
    // present file from a missing one without a network request.
    std::string url = engine::Application::streamingAssetsPath() + "/" + launch->ResInsideResFile();
    if (engine::Application::platform() != engine::RuntimePlatform::Android) url = "file://" + url;
    std::string error;
    const auto file = engine::PackageFiles::ResolveUrl(url, error);
    std::error_code ec;
    if (file && fs::is_regular_file(*file, ec)) {
        startCheckUpdate();
        return;
    }
    startDownloadRes();
}

void NoxUpdateAgent::resetSpeed() {
    _curTime = _uploadTime = engine::Time::realtimeSinceStartup();
    useTime = engine::Time::realtimeSinceStartup();
    _curSaveSize = 0;
    _isDownloadFinsh = false;
    _tmpSpeedstr.clear();
    _patchTips.clear();
}

void NoxUpdateAgent::startDownloadRes() {
    const int64_t client = _mMinClientVer;
    int64_t res = _mDstResVer;
    if (_mMinClientVer == _mClientVer && _mDstResVer < _mResVer) res = _mResVer;
    const std::string name = std::to_string(client) + "_" + std::to_string(res) + ".zip";
    std::string url = VelaCommon::Utils::FileUtils::GetFullPath(_cfg.resourceUrl, name);
    std::replace(url.begin(), url.end(), '\\', '/');
    resetSpeed();
    _uploadInfo = NoxLoadInfo{};
    _uploadInfo.resName = name;
    _uploadInfo.resVersion = std::to_string(client) + "_" + std::to_string(res);
    auto weak = weak_from_this();
    VelaCommon::HTTP::HttpLoader::DownloadLarge(
        url, name, name,
        [weak](auto&, VelaNet::HttpLoadCode code) {
            if (auto self = weak.lock(); self && self == instance_) self->onDownloadRes(static_cast<int32_t>(code));
        },
        [weak](int32_t, int32_t, float fraction) {
            if (auto self = weak.lock(); self && self == instance_) self->onDownloadResProcess(fraction);
        },
        [weak](int64_t saved, int64_t total) {
            if (auto self = weak.lock(); self && self == instance_) self->onUpdateDownloadRes(saved, total);
        },
        "", replySize(_cfg.resourceSize, "resourceSize"), _cfg.resourceCrc);
}

void NoxUpdateAgent::onUpdateDownloadRes(int64_t saved, int64_t total) {
    if (saved == total) {
        _isDownloadFinsh = true;
        return;
    }
    if (total <= 0 || !_mListener) return;
    std::string tips = kResLoadingTips;
    Replace(tips, "{0}", Whole(static_cast<double>(total) / 1048576.0));
    Replace(tips, "{1}", GetDownloadStr(saved, total, true));
    _mListener->onPatchedProgresss(static_cast<float>(static_cast<double>(saved) * 0.5 / static_cast<double>(total)),
                                   tips);
}

void NoxUpdateAgent::onDownloadResProcess(float fraction) {
    if (_isDownloadFinsh && _mListener) _mListener->onPatchedProgresss(fraction, kResInstallTips);
}

void NoxUpdateAgent::onDownloadRes(int32_t code) {
    if (code != 0) {
        std::string tips = kResFailedTips;
        Replace(tips, "{0}", Utils::NoxUpdateCode::GetDownloadError(code));
        SDK::SDKTools::GetInstance()->UploadEvent(kResFailedEvent, tips);
        warn(tips, &NoxUpdateAgent::startDownloadRes);
        return;
    }
    if (!(_mClientVer == _mMinClientVer && _mDstResVer < _mResVer)) {
        _mClientVer = _mDstClientVer;
        _mResVer = _mDstResVer;
    }
    startCheckUpdate();
}

std::string NoxUpdateAgent::GetDownloadStr(int64_t saved, int64_t total, bool withEvent) {
    const double now = engine::Time::realtimeSinceStartup();
    const double elapsed = now - useTime;
    // A report with no time elapsed keeps the bookkeeping and the cached text: its speed
    // would be a division by zero.
    if (elapsed <= 0) return _tmpSpeedstr;
    const double speed = static_cast<double>(saved - _curSaveSize) / elapsed;
    _curSaveSize = saved;
    if (withEvent) {
        _uploadInfo.totalSize = total;
        _uploadInfo.curSize = saved;
        _uploadInfo.speed = static_cast<float>(speed / 1024.0);
        if (now - _uploadTime >= kSpeedEventInterval) {
            _uploadTime = now;
            SDK::SDKTools::GetInstance()->UploadEvent(kSpeedEvent, _uploadInfo.ToJson());
        }
    }
    useTime = now;
    if (!_tmpSpeedstr.empty() && now - _curTime <= kSpeedTextInterval) return _tmpSpeedstr;
    _curTime = now;
    if (speed > 1048576.0) _tmpSpeedstr = Whole(speed / 1048576.0) + "mb/s";
    else if (speed > 1024.0) _tmpSpeedstr = Whole(speed / 1024.0) + "kb/s";
    else _tmpSpeedstr = Whole(speed) + "b/s";
    return _tmpSpeedstr;
}

// --- patches ------------------------------------------------------------------------------

void NoxUpdateAgent::startCheckUpdate() {
    if (_mResVer < _mDstResVer) getPackageLst();
    else onComplete();
}

void NoxUpdateAgent::getPackageLst() {
    const std::string url =
        _cfg.updateListUrl + "?time=" + std::to_string(static_cast<int64_t>(VersionHelper::GetNowTime()));
    VelaCommon::HTTP::WebTools::HttpReq(
        url,
        [weak = weak_from_this()](bool ok, int32_t code, const std::string& text) {
            const std::shared_ptr<NoxUpdateAgent> self = weak.lock();
            if (!self || self != instance_) return;
            if (!ok) engine::Debug::LogWarning("NoxUpdateAgent: patch list request failed, code " + std::to_string(code));
            self->onPackageLst(ok, text);
        },
        kRequestTimeout);
}

void NoxUpdateAgent::onPackageLst(bool ok, const std::string& text) {
    if (!ok) {
        _mWarringTips = _mIsCheck ? kListRequestFailedCheckTips : kListRequestFailedTips;
        warn(_mWarringTips, &NoxUpdateAgent::getPackageLst);
        return;
    }
    std::string clean = text;
    RemoveAll(clean, "\\r\\n");
    RemoveAll(clean, "\\");
    checkPackage(clean);
}

void NoxUpdateAgent::patchListUnreadable() {
    _mWarringTips = _mIsCheck ? kListUnreadableCheckTips : kListUnreadableTips;
    warn(_mWarringTips, &NoxUpdateAgent::getPackageLst);
}

bool NoxUpdateAgent::initPackage(const std::string& text, std::string& error) {
    _mUpdatePool.clear();
    _mUpdateSize = 0;
    _preProcess = 0;
    _curProcess = 0;
    _loadPatchCount = 0;
    Cfg::UpdateLst lst;
    if (!Cfg::UpdateLst::Read(text, lst, error)) return false;
    if (_mResVer != _mDstResVer) {
        std::vector<Cfg::UpdateInfo> chain;
        if (!lst.Walk(_mResVer, _mDstResVer, chain, error)) return false;
        int64_t bytes = 0;
        for (auto& patch : chain) {
            bytes += patch.size;
            _mUpdatePool.emplace(patch.srcVer, std::move(patch));
        }
        _mUpdateSize = static_cast<double>(bytes) / 1048576.0;
    }
    if (!_mUpdatePool.empty()) _preProcess = 1.0 / static_cast<double>(_mUpdatePool.size());
    return true;
}

void NoxUpdateAgent::checkPackage(const std::string& text) {
    std::string error;
    if (!initPackage(text, error)) {
        engine::Debug::LogError("NoxUpdateAgent: unreadable patch list: " + error);
        patchListUnreadable();
        return;
    }
    if (_mUpdatePool.empty()) {
        onComplete();
        return;
    }
    if (_mIsCheck || engine::Application::internetReachability() == engine::NetworkReachability::ViaLocalAreaNetwork) {
        patchGame();
        return;
    }
    std::string tips = kPatchSizeTips;
    Replace(tips, "{0}", TwoDecimals(_mUpdateSize));
    warn(tips, &NoxUpdateAgent::patchGame);
}

void NoxUpdateAgent::patchGame() {
    if (_mResVer >= _mDstResVer) {
        onComplete();
        return;
    }
    const auto it = _mUpdatePool.find(_mResVer);
    if (it == _mUpdatePool.end()) {
        // The chain stopped short of the target: the patches that exist are installed (and
        // persisted); the list is asked for again on confirmation.
        engine::Debug::LogError("NoxUpdateAgent: the patch list has no patch from resource version " +
                                std::to_string(_mResVer) + " towards " + std::to_string(_mDstResVer));
        patchListUnreadable();
        return;
    }
    const Cfg::UpdateInfo& patch = it->second;
    std::string url = VelaCommon::Utils::FileUtils::GetFullPath(_cfg.resourceUrl, patch.package);
    std::replace(url.begin(), url.end(), '\\', '/');
    resetSpeed();
    auto weak = weak_from_this();
    VelaCommon::HTTP::HttpLoader::DownloadLarge(
        url, patch.package, patch.package,
        [weak](auto&, VelaNet::HttpLoadCode code) {
            if (auto self = weak.lock(); self && self == instance_) self->onLoadPackage(static_cast<int32_t>(code));
        },
        [weak](int32_t, int32_t, float fraction) {
            if (auto self = weak.lock(); self && self == instance_) self->onUpdateProcess(fraction);
        },
        [weak](int64_t saved, int64_t total) {
            if (auto self = weak.lock(); self && self == instance_) self->onUpdateSaveSize(saved, total);
        },
        "", patch.size, patch.fileCRC);
}

void NoxUpdateAgent::onUpdateSaveSize(int64_t saved, int64_t total) {
    if (saved == total) {
        _isDownloadFinsh = true;
        _curProcess += _preProcess * 0.5;
        return;
    }
    if (total <= 0 || !_mListener) return;
    // The text is made again only when its speed or its patch changed: a report in between
    // hands the kept one over without building (or allocating) anything.
    const std::string speed = GetDownloadStr(saved, total, false);
    if (_patchTips.empty() || speed != _patchTipsSpeed || _loadPatchCount != _patchTipsIndex) {
        _patchTipsSpeed = speed;
        _patchTipsIndex = _loadPatchCount;
        _patchTips = kPatchLoadingTips;
        Replace(_patchTips, "{0}", Whole(_mUpdateSize));
        Replace(_patchTips, "{1}", std::to_string(_loadPatchCount + 1));
        Replace(_patchTips, "{2}", std::to_string(_mUpdatePool.size()));
        Replace(_patchTips, "{3}", speed);
    }
    _mListener->onPatchedProgresss(
        static_cast<float>(_curProcess + _preProcess * static_cast<double>(saved) * 0.5 / static_cast<double>(total)),
        _patchTips);
}

void NoxUpdateAgent::onUpdateProcess(float fraction) {
    if (!_isDownloadFinsh || !_mListener) return;
    std::string tips = kPatchInstallCheckTips;
    if (!_mIsCheck) {
        tips = kPatchInstallTips;
        Replace(tips, "{0}", std::to_string(_loadPatchCount + 1));
        Replace(tips, "{1}", std::to_string(_mUpdatePool.size()));
    }
    _mListener->onPatchedProgresss(static_cast<float>(_curProcess + _preProcess * fraction * 0.5), tips);
}

void NoxUpdateAgent::onLoadPackage(int32_t code) {
    if (code != 0) {
        std::string tips = _mIsCheck ? kPatchFailedCheckTips : kPatchFailedTips;
        Replace(tips, "{0}", Utils::NoxUpdateCode::GetDownloadError(code));
        // The progress the failed archive added is taken back: the retry adds it again.
        _curProcess = _preProcess * _loadPatchCount;
        warn(tips, &NoxUpdateAgent::patchGame);
        return;
    }
    const auto it = _mUpdatePool.find(_mResVer);
    if (it == _mUpdatePool.end()) return;
    _mResVer = it->second.dstVer;
    const std::shared_ptr<NoxUpdateAgent> keep = shared_from_this();
    if (_mListener)
        _mListener->onPatched(VersionHelper::intToStrVersion(_mClientVer), VersionHelper::intToStrVersion(_mResVer));
    if (instance_.get() != this) return;
    ++_loadPatchCount;
    _curProcess = _preProcess * _loadPatchCount;
    patchGame();
}

// --- application package ------------------------------------------------------------------

void NoxUpdateAgent::loadApk() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        SDK::SDKTools::GetInstance()->openUrl(_cfg.clientUrl);
        return;
    }
    if (!isEnabledUpdate) {
        engine::Application::OpenURL(_cfg.clientUrl);
        return;
    }
    if (_mListener) _mListener->onPatchedTips(kApkTips);
    if (instance_.get() != this || !_mSetting) return;
    const std::string name = _mSetting->getAppTag() + "_" + _cfg.clientVersion + "_" + _mSetting->getChannelId() + "_" +
                             _mSetting->getSubChannelId() + ".apk";
    if (!engine::PackageFiles::IsSafeRelativeName(name) || name.find_first_of("/\\") != std::string::npos) {
        // The name comes partly from the version reply: one that would leave the storage
        // folder is not downloaded.
        engine::Debug::LogError("NoxUpdateAgent: the package name leaves the storage folder: " + name);
        std::string tips = kApkFailedTips;
        Replace(tips, "{0}", Utils::NoxUpdateCode::GetDownloadError(static_cast<int32_t>(VelaNet::HttpLoadCode::eError)));
        warn(tips, &NoxUpdateAgent::loadApk);
        return;
    }
    _mForceFile = name;
    std::string url = VelaCommon::Utils::FileUtils::GetFullPath(_cfg.clientUrl, name);
    std::replace(url.begin(), url.end(), '\\', '/');
    auto weak = weak_from_this();
    VelaCommon::HTTP::HttpLoader::DownloadWithUrl(
        url, name, name,
        [weak](auto& task, VelaNet::HttpLoadCode code) {
            if (auto self = weak.lock(); self && self == instance_)
                self->onLoadApk(static_cast<int32_t>(code), task.CustomID());
        },
        [weak](int32_t, int32_t, float fraction) {
            if (auto self = weak.lock(); self && self == instance_ && self->_mListener)
                self->_mListener->onPatchedProgresss(fraction, "");
        },
        [weak](int64_t saved, int64_t total) {
            if (auto self = weak.lock(); self && self == instance_) self->onSaveApk(saved, total);
        },
        true, "", replySize(_cfg.clientSize, "clientSize"), _cfg.clientCrc);
}

void NoxUpdateAgent::onSaveApk(int64_t saved, int64_t total) {
    if (!_mListener) return;
    std::string tips = kApkLoadingTips;
    Replace(tips, "{0}", TwoDecimals(static_cast<double>(saved) / 1048576.0));
    Replace(tips, "{1}", TwoDecimals(static_cast<double>(total) / 1048576.0));
    _mListener->onPatchedTips(tips);
}

void NoxUpdateAgent::onLoadApk(int32_t code, const std::string& customId) {
    if (code != 0) {
        std::string tips = kApkFailedTips;
        Replace(tips, "{0}", Utils::NoxUpdateCode::GetDownloadError(code));
        warn(tips, &NoxUpdateAgent::loadApk);
        return;
    }
    const std::shared_ptr<NoxUpdateAgent> keep = shared_from_this();
    std::string path = VelaCommon::Utils::FileUtils::GetFullPath(_mSetting->getStoragePath(), customId);
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string flag = _mSetting->getInstallFile();
    // SaveFile ends the line.
    if (!VersionHelper::SaveFile(flag, path + "," + _cfg.clientVersion)) {
        engine::Debug::LogError("NoxUpdateAgent: the install flag cannot be written: " + flag);
    }
    if (_mListener) _mListener->installApk(path);
    Dispose();
}

std::string NoxUpdateAgent::Whole(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::round(value));
    return text;
}

std::string NoxUpdateAgent::TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

int64_t NoxUpdateAgent::replySize(const std::string& text, const char* what) {
    if (text.empty()) return 0;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        engine::Debug::LogError(std::string("NoxUpdateAgent: the reply's ") + what + " is not a length: " + text);
        return 0;
    }
    return value;
}

void NoxUpdateAgent::warn(const std::string& tips, void (NoxUpdateAgent::*then)()) {
    engine::Debug::LogWarning("NoxUpdateAgent: " + tips);
    if (_mListener) _mListener->onPatchedWarning(tips, bind(then));
}

// --- completion ---------------------------------------------------------------------------

void NoxUpdateAgent::onComplete() {
    const std::shared_ptr<NoxUpdateAgent> keep = shared_from_this();
    if (_mListener) {
        std::string clientVersion = _mSetting ? _mSetting->getCurClientVersion() : "";
        std::string resVersion = _mSetting ? _mSetting->getCurResVersion() : "";
        if (_mSetting && _mSetting->IsNeedUpdate() && _hasReply &&
            !(_mClientVer == _mMinClientVer && _mResVer > _mDstResVer)) {
            if (_mDstClientVer >= _mClientVer) clientVersion = _cfg.clientVersion;
            // Only a resource version that is installed is reported: the reply's once the
            // installed one has reached it, else the installed one.
            if (_mDstResVer >= _mResVer) {
                if (_mResVer >= _mDstResVer) resVersion = _cfg.resourceVersion;
                else if (settingVersion(resVersion, "current resource version") != _mResVer)
                    resVersion = VersionHelper::intToStrVersion(_mResVer);
            }
        }
        _mListener->onFinish(clientVersion, resVersion);
    }
    Dispose();
}

}  // namespace VelaLauncher::Version
