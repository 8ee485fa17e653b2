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

void NoxLog::Initialize(const std::string& uploadUrl, const std::string& channelId, const std::string& version,
                        bool isDevelop, int32_t logLevel, const std::string& logFile, const std::string& deviceModel,
                        const std::string& memorySize) {
    if (_instance) return;
    _instance = new NoxLog();
    NoxLog& log = *_instance;
    log._logFile = logFile;
    log._isDevelop = isDevelop;
    log._LogLevel = logLevel;
    log.engineListener_ = engine::Debug::AddListener([&log](const engine::LogEntry& entry) { log.LogCallback(entry); });
    if (!UploadsOn(engine::Application::platform())) return;
    NoxLogThread::Initialize(isDevelop ? kDevelopUploadInterval : kUploadInterval, uploadUrl, channelId, version,
                             deviceModel, memorySize);
    log.UpLoadCache();
}

void NoxLog::SetPlayerId(const std::string& playerId) { NoxLogThread::SetPlayerId(playerId); }

void NoxLog::ReSetInfo(const std::string& channelId, const std::string& version) {
    NoxLogThread::ReSetInfo(channelId, version);
}

void NoxLog::Reset() {
    if (!_instance) return;
    NoxLog* instance = _instance;
    instance->Release();
    if (VelaUtils::LogUtils::Registered() == instance) VelaUtils::LogUtils::Register(nullptr);
    _instance = nullptr;
    delete instance;
}

NoxLog::~NoxLog() { engine::Debug::RemoveListener(engineListener_); }

std::string NoxLog::MessageText(const LogItems& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += "  ,  ";
        text += items[i].IsNil() ? std::string("null") : StringHelper::ValueText(items[i]);
    }
    return text;
}

void NoxLog::RegisterLogListener(const LogListener& listener) {
    if (listener) handler.Add(listener);
}

void NoxLog::RemoveLogListener(const LogListener& listener) {
    if (listener) handler.RemoveLast(listener);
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

void NoxLog::Release() {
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
    auto listeners = handler.snapshot();
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        try {
            listener.Invoke(entry.message, entry.stackTrace, entry.type);
        } catch (...) {
            // A failing listener must not stop the others or the logging.
        }
    }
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
        whole = false;  // cut short: keep what was read before
    }
    if (ok) *ok = whole;
    return entries;
}

void NoxLog::UpLoadCache() {
    if (_logFile.empty()) return;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = VelaUtils::FileUtils::LoadByteFile(_logFile);
    } catch (const std::exception&) {
        return;  // a cache that cannot be read is skipped
    }
    if (!bytes) return;
    bool whole = false;
    std::vector<std::string> entries = DecodeCache(*bytes, &whole);
    if (!whole)
        engine::Debug::LogWarning("log cache " + _logFile + " is damaged; " + std::to_string(entries.size()) +
                                  " entries read from it");
    try {
        VelaUtils::FileUtils::DelFile(_logFile);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("log cache " + _logFile + " not deleted: " + e.what());
    }
    NoxLogThread::UpLoadLogs(entries);
}

void NoxLog::SaveToCache() {
    if (_logFile.empty() || !NoxLogThread::Instance()) return;
    const std::vector<std::string> entries = NoxLogThread::GetExcption();
    if (entries.empty()) return;
    try {
        VelaUtils::FileUtils::DelFile(_logFile);
        VelaUtils::FileUtils::SaveFileByByte(_logFile, EncodeCache(entries));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("log cache " + _logFile + " not written: " + e.what());
    }
}

}  // namespace Ext::Monitor::Log
