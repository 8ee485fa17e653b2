// The back end sits between three parties: LogUtils callers (level filter, then the engine's
// log), the engine's log (every entry comes back through LogCallback, including the ones this
// class wrote, so an error logged through the facade is uploaded like any other) and the
// upload thread, which owns the pending list. The engine hands entries of other threads to
// LogCallback on the main thread, so the listeners never run concurrently.
//
// At quit the upload thread is stopped first and then the pending list is saved: an upload
// under way either succeeds or puts its entries back, and in both cases the cache file holds
// exactly what was not delivered.
#include "core/log/NoxLog.h"

#include <exception>
#include <optional>

#include "core/base/Guard.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "core/log/LogUtils.h"
#include "core/log/NoxLogThread.h"
#include "core/text/StringHelper.h"
#include "platform/engine/Application.h"

namespace Ext::Monitor::Log {

namespace {

bool UploadsOn(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer ||
           platform == engine::RuntimePlatform::WindowsPlayer;
}

}  // namespace

std::unique_ptr<NoxLog> NoxLog::instance_;

void NoxLog::Initialize(const std::string& uploadUrl, const std::string& channelId, const std::string& version,
                        bool isDevelop, int32_t logLevel, const std::string& logFile, const std::string& deviceModel,
                        const std::string& memorySize) {
    if (instance_) return;
    instance_.reset(new NoxLog());
    NoxLog& log = *instance_;
    log.logFile_ = logFile;
    log.isDevelop_ = isDevelop;
    log.logLevel_ = logLevel;
    log.engineListener_ = engine::Debug::AddListener([](const engine::LogEntry& entry) {
        if (NoxLog* current = Instance()) current->LogCallback(entry);
    });
    if (!UploadsOn(engine::Application::platform())) return;
    NoxLogThread::Initialize(isDevelop ? kDevelopUploadInterval : kUploadInterval, uploadUrl, channelId, version,
                             deviceModel, memorySize);
    log.UpLoadCache();
}

void NoxLog::SetPlayerId(const std::string& playerId) { NoxLogThread::SetPlayerId(playerId); }

void NoxLog::ReSetInfo(const std::string& channelId, const std::string& version) {
    NoxLogThread::ReSetInfo(channelId, version);
}

void NoxLog::Release() {
    if (!instance_) return;
    NoxLog* instance = instance_.get();
    instance->Dispose();
    engine::Debug::RemoveListener(instance->engineListener_);
    if (VelaUtils::LogUtils::Registered() == instance) VelaUtils::LogUtils::Register(nullptr);
    instance_.reset();
}

NoxLog::~NoxLog() = default;

std::string NoxLog::MessageText(const LogItems& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += "  ,  ";
        text += items[i].IsNil() ? std::string("null") : StringHelper::ValueText(items[i]);
    }
    return text;
}

void NoxLog::RegisterLogListener(const LogListener& listener) {
    if (listener) handler_.Add(listener);
}

void NoxLog::RemoveLogListener(const LogListener& listener) {
    if (listener) handler_.RemoveLast(listener);
}

void NoxLog::Log(const LogItems& items) {
    if (CanOutPut(LogLevel::Log)) engine::Debug::Log(MessageText(items));
}

void NoxLog::LogWarnning(const LogItems& items) {
    if (CanOutPut(LogLevel::Warning)) engine::Debug::LogWarning(MessageText(items));
}

void NoxLog::LogError(const LogItems& items) {
    if (CanOutPut(LogLevel::Error)) engine::Debug::LogError(MessageText(items));
}

void NoxLog::Flush() { NoxLogThread::Flush(); }

void NoxLog::Dispose() {
    NoxLogThread::Stop();
    SaveToCache();
    NoxLogThread::Release();
}

void NoxLog::LogCallback(const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception)
        NoxLogThread::AddExcption(entry.message, entry.stackTrace);
    Broadcast(entry);
}

void NoxLog::Broadcast(const engine::LogEntry& entry) {
    // The guard's entry is written while the engine hands this entry to its listeners, so the
    // engine prints it without calling its listeners again; the flag keeps that true here even
    // for an entry that would reach this class another way.
    if (broadcasting_) return;
    auto listeners = handler_.snapshot();
    if (!listeners) return;
    broadcasting_ = true;
    for (const auto& listener : *listeners) {
        // A failing listener must not stop the others or the logging.
        Guard::Run("NoxLog listener error=", [&] { listener.Invoke(entry.message, entry.stackTrace, entry.type); });
    }
    broadcasting_ = false;
}

std::vector<uint8_t> NoxLog::EncodeCache(const std::vector<std::string>& entries) {
    VelaCommon::Utils::ByteArray buffer;
    buffer.WriteInt(static_cast<int32_t>(entries.size()));
    for (const auto& e : entries) buffer.WriteUTF(e);
    return buffer.Buffer();
}

std::vector<std::string> NoxLog::DecodeCache(const std::vector<uint8_t>& bytes, bool* ok) {
    std::vector<std::string> entries;
    bool whole = false;
    try {
        VelaCommon::Utils::ByteArray buffer(bytes);
        const int32_t count = buffer.ReadInt();
        // Every entry takes at least its 4-byte length, so a count beyond that cannot be right;
        // nothing is reserved from it.
        whole = count >= 0 && count <= buffer.BytesAvailable() / 4;
        for (int32_t i = 0; i < count && buffer.BytesAvailable() >= 4; ++i) entries.push_back(buffer.ReadUTFString());
        whole = whole && buffer.BytesAvailable() == 0;
    } catch (const std::exception&) {
        whole = false;  // cut short: keep what was read before; ok tells the caller, which logs it
    }
    if (ok) *ok = whole;
    return entries;
}

void NoxLog::UpLoadCache() {
    if (logFile_.empty()) return;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = VelaUtils::FileUtils::LoadByteFile(logFile_);
    } catch (const std::exception& e) {
        // A cache that cannot be read is skipped: start-up goes on without it.
        engine::Debug::LogWarning("log cache " + logFile_ + " not read: " + e.what());
        return;
    }
    if (!bytes) return;
    bool whole = false;
    std::vector<std::string> entries = DecodeCache(*bytes, &whole);
    if (!whole)
        engine::Debug::LogWarning("log cache " + logFile_ + " is damaged; " + std::to_string(entries.size()) +
                                  " entries read from it");
    try {
        VelaUtils::FileUtils::DelFile(logFile_);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("log cache " + logFile_ + " not deleted: " + e.what());
    }
    NoxLogThread::UpLoadLogs(entries);
}

void NoxLog::SaveToCache() {
    if (logFile_.empty() || !NoxLogThread::Instance()) return;
    const std::vector<std::string> entries = NoxLogThread::GetExcption();
    if (entries.empty()) return;
    try {
        VelaUtils::FileUtils::DelFile(logFile_);
        VelaUtils::FileUtils::SaveFileByByte(logFile_, EncodeCache(entries));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("log cache " + logFile_ + " not written: " + e.what());
    }
}

}  // namespace Ext::Monitor::Log
