#pragma once
// The legacy animation component: a set of clips known by name (each with its length in
// seconds) and the one clip playing. Play starts a clip from its start; a name that names no
// clip is refused and the current clip goes on. Update advances the playing clip's time; a clip
// that is not looping stops at its end. Headless nothing is posed: the component only keeps
// what plays and where, for the scripts and tests that ask.
// Description: {"type": "Animation", "clips": {"idle": 1.0, "walk": 0.8}, "loop": true}
// Main thread.
#include <string>
#include <unordered_map>

#include "platform/engine/scene/Component.h"

namespace engine {

class Animation : public Component {
public:
    // Adds (or replaces) a clip; a length below 0 counts as 0.
    void AddClip(const std::string& name, float lengthSeconds);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // Plays the named clip from its start; false (nothing changes) when there is no such clip.
    bool Play(const std::string& name);
    void Stop() { playing_.clear(); time_ = 0; }
    // Whether the named clip (any clip for an empty name) is playing.
    bool IsPlaying(const std::string& name = {}) const { return !playing_.empty() && (name.empty() || name == playing_); }
    const std::string& clip() const { return playing_; }
    float time() const { return time_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // How many Play calls were accepted; read by tests.
    int playCount() const { return playCount_; }

protected:
    void Update() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    std::unordered_map<std::string, float> clips_;
    std::string playing_;
    float time_ = 0;
    bool loop_ = false;
    int playCount_ = 0;
};

}  // namespace engine
