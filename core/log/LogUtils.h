#pragma once
// The logging facade of the scripts and the framework: every call is forwarded to the one
// registered back end (NoxLog) and does nothing while none is registered. The back end is not
// owned. Main thread.
#include "core/log/ILog.h"

namespace VelaUtils {

class LogUtils {
public:
    using ILog = VelaCommon::Log::Interface::ILog;
    using LogListener = VelaCommon::Log::Interface::LogListener;
    using LogItems = VelaCommon::Log::Interface::LogItems;

    // Makes it the registered back end (null: none).
    static void Register(ILog* log) { _log = log; }
    static ILog* Registered() { return _log; }

    static void RegisterLogListener(const LogListener& listener) {
        if (_log) _log->RegisterLogListener(listener);
    }
    static void RemoveLogListener(const LogListener& listener) {
        if (_log) _log->RemoveLogListener(listener);
    }
    static void Log(const LogItems& items) {
        if (_log) _log->Log(items);
    }
    static void I(const LogItems& items) { Log(items); }
    static void LogWarnning(const LogItems& items) {
        if (_log) _log->LogWarnning(items);
    }
    static void W(const LogItems& items) { LogWarnning(items); }
    static void LogError(const LogItems& items) {
        if (_log) _log->LogError(items);
    }
    static void E(const LogItems& items) { LogError(items); }
    static void Flush() {
        if (_log) _log->Flush();
    }
    static void Release() {
        if (_log) _log->Release();
    }

private:
    static inline ILog* _log = nullptr;
};

}  // namespace VelaUtils
