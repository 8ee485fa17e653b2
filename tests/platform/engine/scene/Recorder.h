#pragma once
// A component that records every lifecycle call, with the frame it happened in, into the trace
// its test hands it (none: nothing is recorded). Scene descriptions may set its label.
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Component.h"

namespace noxtest {

class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* trace = nullptr) : trace_(trace) {}

    std::string label = "r";

protected:
    void Note(const char* what) {
        if (trace_) trace_->push_back(label + ":" + what + "@" + std::to_string(engine::Time::frameCount()));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnDeserialize(const engine::json::Value& fields) override {
        label = engine::json::ReadString(fields, "label", label);
    }

private:
    std::vector<std::string>* trace_;
};

}  // namespace noxtest
