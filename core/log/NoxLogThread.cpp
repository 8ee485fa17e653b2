// The upload thread loops: one Step, then a wait of one check period that a flush request or
// Release cuts short. Step decides from the clock and the send-now flag whether to upload;
// the flag is taken (cleared) before the list is read, so a request that arrives while an
// upload runs is not lost but causes another pass.
//
// An upload takes the whole pending list under its lock and empties it; building the report,
// the gzip, the scrambler and the blocking post run without the lock. When the post fails the
// entries go back in front of whatever was queued meanwhile (an entry queued again meanwhile
// is kept once), so nothing is lost to a failed upload, and the cap bounds the list while the
// service stays unreachable.
#include "core/log/NoxLogThread.h"

#include <chrono>
#include <unordered_set>

#include "core/base/Guard.h"
#include "core/config/AppConfig.h"
#include "core/data/Json.h"
#include "core/io/ZipClass.h"
#include "core/log/NoxHttpUtils.h"
#include "core/scene/GameUtil.h"
#include "core/text/Base64.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Ext::Monitor::Log {

namespace {

std::function<int64_t()> DefaultClock() {
    if (engine::Engine* eng = engine::Engine::Current()) {
        // A share of the engine's clock: the thread may read it after the engine is gone.
        std::shared_ptr<const engine::Clock> clock = eng->sharedClock();
        return [clock] { return clock->WallClockMilliseconds(); };
    }
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
}

int64_t FloorSeconds(int64_t ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }

}  // namespace

// --- the one instance -------------------------------------------------------------------------

std::unique_ptr<NoxLogThread> NoxLogThread::instance_;

void NoxLogThread::Initialize(int32_t uploadInterval, const std::string& url, const std::string& channel,
                              const std::string& version, const std::string& model, const std::string& memorySize) {
    Initialize(uploadInterval, url, channel, version, model, memorySize, Tuning());
}

void NoxLogThread::Initialize(int32_t uploadInterval, const std::string& url, const std::string& channel,
                              const std::string& version, const std::string& model, const std::string& memorySize,
                              Tuning tuning) {
    if (instance_) return;
    Settings s;
    s.uploadInterval = uploadInterval;
    s.uploadUrl = url;
    s.channel = channel;
    s.version = version;
    s.model = model;
    s.memorySize = memorySize;
    if (const AppConfig* config = AppConfig::Instance())
        s.encryptKey = config->encryptKey;
    else
        engine::Debug::LogError("log upload: no application configuration (AppConfig); reports are scrambled without a key");
    s.tuning = tuning;
    instance_ = std::make_unique<NoxLogThread>(std::move(s));
    if (url.empty()) engine::Debug::LogWarning("log upload: no upload URL; entries are kept, not sent");
    instance_->start();
    // The thread reads the engine's clock: the engine stops it before it goes, should the quit
    // chain not have released it by then (the instance and its entries stay).
    if (engine::Engine* eng = engine::Engine::Current()) eng->SetWorkerStop("log upload", [] { NoxLogThread::Stop(); });
}

void NoxLogThread::AddExcption(const std::string& condition, const std::string& stackTrace) {
    if (instance_) instance_->addException(condition, stackTrace);
}

void NoxLogThread::UpLoadLogs(const std::vector<std::string>& entries) {
    if (instance_) instance_->upLoad(entries);
}

void NoxLogThread::Flush() {
    if (instance_) instance_->requestSend();
}

void NoxLogThread::SetPlayerId(const std::string& playerId) {
    if (instance_) instance_->setPlayerId(playerId);
}

void NoxLogThread::ReSetInfo(const std::string& channel, const std::string& version) {
    if (instance_) instance_->setInfo(channel, version);
}

std::vector<std::string> NoxLogThread::GetExcption() { return instance_ ? instance_->pending() : std::vector<std::string>{}; }

void NoxLogThread::Stop() {
    if (instance_) instance_->stopThread();
}

void NoxLogThread::Release() {
    if (!instance_) return;
    std::unique_ptr<NoxLogThread> instance = std::move(instance_);
    instance->stopThread();
}

// --- the report ---------------------------------------------------------------------------------

std::string NoxLogThread::EntryArray(const std::vector<std::string>& entries) {
    VelaJson::JsonList list;
    list.reserve(entries.size());
    for (const auto& e : entries) list.emplace_back(e);
    return VelaJson::Json::Serialize(VelaJson::JsonValue(std::move(list)));
}

std::string NoxLogThread::EnvelopeText(const std::string& msg, int64_t timeSeconds, const std::string& channel,
                                       const std::string& version, const std::string& model,
                                       const std::string& playerId, const std::string& memory) {
    VelaJson::JsonDict d;
    d.emplace_back("msg", msg);
    d.emplace_back("time", timeSeconds);
    d.emplace_back("channelId", channel);
    d.emplace_back("version", version);
    d.emplace_back("model", model);
    d.emplace_back("playerId", playerId);
    d.emplace_back("memory", memory);
    return VelaJson::Json::Serialize(VelaJson::JsonValue(std::move(d)), /*isUnicode=*/true);
}

std::string NoxLogThread::BuildBody(const std::vector<std::string>& entries, int64_t nowMs) const {
    const std::string array = EntryArray(entries);
    const auto packed = VelaZip::ZipClass::Compress(VelaZip::ZipClass::Bytes(array.begin(), array.end()));
    const std::string msg = VelaUtils::Base64::Encode(packed.data(), packed.size());
    std::string channel, version, player;
    {
        std::lock_guard lock(infoMutex_);
        channel = channel_;
        version = version_;
        player = playerId_;
    }
    const std::string envelope =
        EnvelopeText(msg, FloorSeconds(nowMs), channel, version, settings_.model, player, settings_.memorySize);
    return GameUtil::passport_encrypt(envelope, settings_.encryptKey);
}

// --- one instance ---------------------------------------------------------------------------------

NoxLogThread::NoxLogThread(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.clock) settings_.clock = DefaultClock();
    if (settings_.tuning.checkPeriodMs < 1) settings_.tuning.checkPeriodMs = 1;
    if (settings_.tuning.maxPending < 1) settings_.tuning.maxPending = 1;
    channel_ = settings_.channel;
    version_ = settings_.version;
}

NoxLogThread::~NoxLogThread() { stopThread(); }

void NoxLogThread::start() {
    if (thread_.joinable() || isDispose_) return;
    thread_ = std::thread([this] { run(); });
}

void NoxLogThread::stopThread() {
    {
        std::lock_guard lock(wakeMutex_);
        isDispose_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void NoxLogThread::run() {
    const auto period = std::chrono::milliseconds(settings_.tuning.checkPeriodMs);
    while (!isDispose_) {
        // A failed pass must not end the thread; its entries were put back by send().
        Guard::Run("NoxLogThread pass error=", [this] { Step(settings_.clock()); });
        std::unique_lock lock(wakeMutex_);
        wake_.wait_for(lock, period, [this] { return isDispose_.load() || isSendNow_.load(); });
    }
}

NoxLogThread::StepResult NoxLogThread::Step(int64_t nowMs) {
    const bool asked = isSendNow_.exchange(false);
    if (!asked && !(nowMs - uploadTime_.load() > settings_.uploadInterval)) return StepResult::NotDue;
    StepResult result = send(nowMs);
    uploadTime_ = settings_.clock();
    return result;
}

NoxLogThread::StepResult NoxLogThread::send(int64_t nowMs) {
    std::vector<std::string> batch;
    {
        std::lock_guard lock(stackMutex_);
        if (stack_.empty()) return StepResult::NothingPending;
        if (settings_.uploadUrl.empty()) return StepResult::Failed;  // kept for the cache file
        batch.swap(stack_);
    }
    std::optional<std::string> reply;
    std::string reason;  // why the report could not be built, for the warning below
    try {
        reply = Utils::NoxHttpUtils::TryHttpPosReq(settings_.uploadUrl, BuildBody(batch, nowMs));
    } catch (const std::exception& e) {
        reason = e.what();  // treated as a failed post
    } catch (...) {
        reason = "unknown exception";
    }
    if (reply) return StepResult::Sent;
    const size_t kept = batch.size();
    size_t dropped;
    {
        std::lock_guard lock(stackMutex_);
        dropped = requeueLocked(std::move(batch));
    }
    engine::Debug::LogWarning("log upload to " + settings_.uploadUrl + " failed" +
                              (reason.empty() ? std::string() : " (" + reason + ")") + "; " + std::to_string(kept) +
                              " entries kept for a later pass");
    logDropped(dropped);
    return StepResult::Failed;
}

size_t NoxLogThread::requeueLocked(std::vector<std::string> failed) {
    std::unordered_set<std::string> sent(failed.begin(), failed.end());
    for (auto& e : stack_)
        if (!sent.count(e)) failed.push_back(std::move(e));
    stack_ = std::move(failed);
    return capLocked();
}

size_t NoxLogThread::capLocked() {
    if (stack_.size() <= settings_.tuning.maxPending) return 0;
    const size_t dropped = stack_.size() - settings_.tuning.maxPending;
    stack_.erase(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

void NoxLogThread::logDropped(size_t dropped) const {
    if (dropped == 0) return;
    engine::Debug::LogWarning("log upload: " + std::to_string(dropped) + " entries dropped, oldest first, past the cap of " +
                              std::to_string(settings_.tuning.maxPending));
}

void NoxLogThread::addException(const std::string& condition, const std::string& stackTrace) {
    std::string entry = condition + "\n" + stackTrace;
    size_t dropped = 0;
    {
        std::lock_guard lock(stackMutex_);
        for (const auto& e : stack_)
            if (e == entry) return;
        stack_.push_back(std::move(entry));
        dropped = capLocked();
    }
    logDropped(dropped);
}

void NoxLogThread::upLoad(const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    size_t dropped;
    {
        std::lock_guard lock(stackMutex_);
        stack_.insert(stack_.end(), entries.begin(), entries.end());
        dropped = capLocked();
    }
    logDropped(dropped);
    requestSend();
}

void NoxLogThread::requestSend() {
    {
        std::lock_guard lock(wakeMutex_);
        isSendNow_ = true;
    }
    wake_.notify_all();
}

void NoxLogThread::setPlayerId(const std::string& playerId) {
    std::lock_guard lock(infoMutex_);
    playerId_ = playerId;
}

void NoxLogThread::setInfo(const std::string& channel, const std::string& version) {
    std::lock_guard lock(infoMutex_);
    channel_ = channel;
    version_ = version;
}

std::vector<std::string> NoxLogThread::pending() const {
    std::lock_guard lock(stackMutex_);
    return stack_;
}

std::string NoxLogThread::playerId() const {
    std::lock_guard lock(infoMutex_);
    return playerId_;
}

}  // namespace Ext::Monitor::Log
