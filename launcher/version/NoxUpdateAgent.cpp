// The update agent is one shared instance; every deferred step (an HTTP reply, the delayed
// re-send, a warning's confirm action) holds only a weak reference and runs only while that
// instance is still the live one, so a reply or a confirmation that arrives after Dispose (or
// after a new agent was made) does nothing. A step that ends the agent (onComplete ->
// Dispose) runs while its caller keeps the instance alive, so nothing touches freed state.
//
// The version request is the JSON {"channelId", "developTag"} through the keyed text
// scrambler, posted as the body; the reply is the scrambled JSON {"data": {...}} or {"msg"}.
#include "launcher/version/NoxUpdateAgent.h"

#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "launcher/sdk/SDKTools.h"
#include "launcher/version/NoxLoom.h"
#include "launcher/version/VersionHelper.h"
#include "net/HttpLoader.h"
#include "net/WebTools.h"
#include "platform/engine/Log.h"

namespace VelaLauncher::Version {

using Utils::VersionHelper;
namespace fs = std::filesystem;

std::shared_ptr<NoxUpdateAgent> NoxUpdateAgent::instance_;

namespace {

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

void NoxUpdateAgent::checkInitRes() {
    // The resource check (archive, patch chain) is the next step of the updater; until it
    // exists the agent stays here.
    engine::Debug::Log("NoxUpdateAgent.checkInitRes: the resource check comes in a later step");
}

void NoxUpdateAgent::loadApk() {
    // The application package download is the next step of the updater.
    engine::Debug::Log("NoxUpdateAgent.loadApk: the package download comes in a later step");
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
