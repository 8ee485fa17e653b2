#include "core/analyze/NoxAnalyze.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace VelaAnalyze {

std::unique_ptr<NoxAnalyze> NoxAnalyze::instance_;

namespace {

std::string BaseFolder() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        return engine::Application::persistentDataPath() + "/";
    const std::string data = engine::Application::dataPath();
    const size_t cut = data.find_last_of('/');
    return cut == std::string::npos ? std::string() : data.substr(0, cut + 1);
}

std::string LocalStamp() {
    const std::time_t seconds = static_cast<std::time_t>(engine::Time::WallClockMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%I-%M-%S", &local);
    return buffer;
}

}  // namespace

NoxAnalyze::NoxAnalyze() {
    rootPath_ = BaseFolder() + "NoxAnalyze/";
    std::error_code ec;
    std::filesystem::create_directories(rootPath_, ec);
    if (ec) engine::Debug::LogError("NoxAnalyze: cannot create " + rootPath_ + ": " + ec.message());
}

NoxAnalyze* NoxAnalyze::Instance() {
    if (!instance_) instance_.reset(new NoxAnalyze());
    return instance_.get();
}

AnalyzeTask* NoxAnalyze::FindTask(const std::string& tag) {
    auto it = TaskMap.find(tag);
    return it == TaskMap.end() ? nullptr : it->second.get();
}

void NoxAnalyze::Start(const std::string& tag, const std::string& actionName) {
    NoxAnalyze* self = Instance();
    std::unique_ptr<AnalyzeTask>& task = self->TaskMap[tag];
    if (!task) task = std::make_unique<AnalyzeTask>(tag);
    task->Start(actionName);
}

void NoxAnalyze::Stop(const std::string& tag) {
    if (AnalyzeTask* task = Instance()->FindTask(tag)) task->Stop();
}

void NoxAnalyze::Reset(const std::string& tag) {
    if (AnalyzeTask* task = Instance()->FindTask(tag)) task->Reset();
}

std::string NoxAnalyze::FileComponent(const std::string& taskName) {
    std::string out;
    for (char c : taskName) {
        const auto u = static_cast<unsigned char>(c);
        out += (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) ? '_' : c;
    }
    // "." and ".." alone would name the folder or its parent.
    if (out == "." || out == "..") out.assign(out.size(), '_');
    return out;
}

bool NoxAnalyze::Write(const AnalyzeTask& task) const {
    std::string path = rootPath_ + FileComponent(task.TaskName) + "_" + LocalStamp() + ".csv";
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::string csv = task.ToCsv();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << csv;
    if (!out || !out.flush()) {
        engine::Debug::LogError("NoxAnalyze: cannot write " + path + "; the task's rows were:\n" + csv);
        return false;
    }
    return true;
}

bool NoxAnalyze::Flush(const std::string& tag) {
    NoxAnalyze* self = Instance();
    auto it = self->TaskMap.find(tag);
    if (it == self->TaskMap.end()) return true;
    const std::unique_ptr<AnalyzeTask> task = std::move(it->second);
    self->TaskMap.erase(it);
    return self->Write(*task);
}

bool NoxAnalyze::FlushAll() {
    NoxAnalyze* self = Instance();
    std::map<std::string, std::unique_ptr<AnalyzeTask>> tasks = std::move(self->TaskMap);
    self->TaskMap.clear();
    bool ok = true;
    for (const auto& [tag, task] : tasks) ok = self->Write(*task) && ok;
    return ok;
}

bool NoxAnalyze::Release() {
    bool ok = true;
    if (instance_) ok = FlushAll();
    instance_.reset();
    return ok;
}

}  // namespace VelaAnalyze
