#pragma once
// A small wall-clock profiler the scripts drive: a tag names a task, Start/Stop open and close
// nested actions in it, and Flush writes the task as a CSV file "<task>_<yyyy-MM-dd-hh-mm-ss>.csv"
// (12-hour clock) in the folder "NoxAnalyze/" beside the application's data (the persistent data
// folder on Android and iOS, the data folder's parent elsewhere). The time is the engine's wall
// clock. A tag becomes one file-name component only: "/", "\", ":" and control characters
// become "_", so no tag can name a file outside the folder. Write failures are logged and
// returned, never thrown; the task is removed in any case (its rows are in the log's error).
// Singleton, created on first use; Release writes every task still held. Main thread.
#include <map>
#include <memory>
#include <string>

#include "core/analyze/AnalyzeTask.h"

namespace VelaAnalyze {

class NoxAnalyze {
public:
    static NoxAnalyze* Instance();

    static void Start(const std::string& tag, const std::string& actionName);
    static void Stop(const std::string& tag);
    static void Reset(const std::string& tag);
    // False when the file could not be written (logged); true also for a tag without a task.
    static bool Flush(const std::string& tag);
    // False when any file could not be written (logged); every task is removed.
    static bool FlushAll();
    // FlushAll when the singleton exists, then forgets it.
    static bool Release();

    // The task name as a safe file-name component.
    static std::string FileComponent(const std::string& taskName);

    const std::string& RootPath() const { return rootPath_; }
    AnalyzeTask* FindTask(const std::string& tag);

private:
    NoxAnalyze();
    bool Write(const AnalyzeTask& task) const;

    static std::unique_ptr<NoxAnalyze> instance_;
    std::string rootPath_;
    std::map<std::string, std::unique_ptr<AnalyzeTask>> TaskMap;
};

}  // namespace VelaAnalyze
