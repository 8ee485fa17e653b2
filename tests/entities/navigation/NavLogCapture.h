#pragma once
// Collects the engine log entries written on the test's thread while it lives.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace navtest {

class LogCapture {
public:
    // Every entry, or only entries of one type.
    explicit LogCapture(std::optional<engine::LogType> only = std::nullopt) {
        engine::Debug::SetMainThread();
        id_ = engine::Debug::AddListener([this, only](const engine::LogEntry& e) {
            if (!only || e.type == *only) messages.push_back(e.message);
        });
    }
    ~LogCapture() { engine::Debug::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Saw(const std::string& text) const {
        for (const auto& m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> messages;

private:
    int64_t id_ = 0;
};

}  // namespace navtest
