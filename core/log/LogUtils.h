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
    static void Register(ILog* log) { log_ = log; }
    static ILog* Registered() { return log_; }

    static void RegisterLogListener(const LogListener& listener) {
        if (log_) log_->RegisterLogListener(listener);
    }
    static void RemoveLogListener(const LogListener& listener) {
        if (log_) log_->RemoveLogListener(listener);
    }
    static void Log(const LogItems& items) {
        if (log_) log_->Log(items);
    }
    static void I(const LogItems& items) { Log(items); }
    static void LogWarnning(const LogItems& items) {
        if (log_) log_->LogWarnning(items);
    }
    static void W(const LogItems& items) { LogWarnning(items); }
    static void LogError(const LogItems& items) {
        if (log_) log_->LogError(items);
    }
    static void E(const LogItems& items) { LogError(items); }
    static void Flush() {
        if (log_) log_->Flush();
    }
    // The back end's Dispose (the quit chain's step; the back end stays registered).
    static void Release() {
        if (log_) log_->Dispose();
    }

private:
    static inline ILog* log_ = nullptr;
};

}  // namespace VelaUtils
