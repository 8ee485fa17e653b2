/*
 * Keeps a table of clip lengths and one playing clip, which each Update moves forward and then
 * wraps or stops; no clip is playing exactly when playing_ is empty.
 */
#include "platform/engine/animation/Animation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Time.h"

namespace engine {

void Animation::AddClip(const std::string& name, float lengthSeconds) {
    // A NaN or infinite length is also stored as 0, so such a clip ends on its first Update even
    // when looping.
    clips_[name] = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f;
}

bool Animation::Play(const std::string& name) {
    if (!HasClip(name)) return false;
    playing_ = name;
    time_ = 0;
    ++playCount_;
    return true;
}

void Animation::Update() {
    if (playing_.empty()) return;
    auto it = clips_.find(playing_);
    if (it == clips_.end()) {
        Stop();
        return;
    }
    time_ += Time::deltaTime();
    const float length = it->second;
    if (time_ < length) return;
    if (loop_ && length > 0) {
        // The overshoot carries into the next pass: time 1.1 in a clip of 1.0 goes on from 0.1.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

void Animation::OnDeserialize(const json::Value& fields) {
    const json::Value& clips = json::Member(fields, "clips");
    if (clips.is_object()) {
        for (auto it = clips.begin(); it != clips.end(); ++it)
            if (it.value().is_number()) AddClip(it.key(), it.value().get<float>());
    }
    loop_ = json::ReadBool(fields, "loop", loop_);
}

}  // namespace engine
