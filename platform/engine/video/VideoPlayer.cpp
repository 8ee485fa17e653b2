// The player is a small state machine stepped by Update: Prepare marks it preparing, and the
// next Update reads the video (the clip's values, or the description file a location names)
// and raises prepareCompleted or errorReceived. Play of a prepared video starts at once and
// raises started in the next Update; time advances from the frame after that. Each event list
// is copied before it is raised and each handler's id is looked up again before its call, so
// handlers may add and remove handlers (their own included) while an event is raised.
#include "platform/engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {
// Checked against the file's size before its contents are read into memory.
constexpr uintmax_t kMaxDescriptionBytes = 64 * 1024;

// A text shorter than the prefix compares unequal, so no length check is needed.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Erasing keeps the order of the remaining handlers, which is the order they are called in.
template <class H>
bool RemoveById(std::vector<H>& slots, int64_t id) {
    auto at = std::find_if(slots.begin(), slots.end(), [id](const H& s) { return s.id == id; });
    if (at == slots.end()) return false;
    slots.erase(at);
    return true;
}
}  // namespace

void VideoPlayer::SetSource(VideoSource source) {
    // Writing the same source again must not interrupt playback.
    if (source == source_) return;
    Stop();
    source_ = source;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == clip_) return;
    // Only the source in use matters: a clip swapped while a location plays is stored and playback
    // goes on.
    if (source_ == VideoSource::VideoClip) Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    if (source_ == VideoSource::Url) Stop();
    url_ = std::move(url);
}

// Speed 0 is allowed and holds the time still; 25 becomes 10, and NaN or infinity becomes 1.
void VideoPlayer::SetPlaybackSpeed(float v) { playbackSpeed_ = std::isfinite(v) ? std::clamp(v, 0.0f, 10.0f) : 1.0f; }

void VideoPlayer::SetTargetCameraAlpha(float v) { targetCameraAlpha_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

bool VideoPlayer::canSetSkipOnDrop() const {
    Engine* engine = Engine::Current();
    // With no current engine the answer is yes, so writes are accepted.
    return engine ? engine->device().videoCanSetSkipOnDrop : true;
}

void VideoPlayer::SetSkipOnDrop(bool v) {
    if (canSetSkipOnDrop()) skipOnDrop_ = v;
}

std::shared_ptr<RenderTexture> VideoPlayer::texture() const {
    return prepared_ && renderMode_ == VideoRenderMode::RenderTexture ? targetTexture_ : nullptr;
}

uint64_t VideoPlayer::frameCount() const {
    // A clip answers even before preparation, while a location's numbers are known only once its
    // file has been read.
    if (source_ == VideoSource::VideoClip) return clip_ ? static_cast<uint64_t>(clip_->frameCount()) : 0;
    return prepared_ ? static_cast<uint64_t>(preparedFrames_) : 0;
}

float VideoPlayer::frameRate() const {
    if (source_ == VideoSource::VideoClip) return clip_ ? static_cast<float>(clip_->frameRate()) : 0.0f;
    return prepared_ ? static_cast<float>(preparedRate_) : 0.0f;
}

double VideoPlayer::length() const {
    const double rate = frameRate();
    // 90 frames at 30 per second give 3 seconds; a rate of 0 gives length 0 instead of a division
    // by zero.
    return rate > 0 ? static_cast<double>(frameCount()) / rate : 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    if (!canSetTime() || !std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0, length());
    const int64_t frames = static_cast<int64_t>(frameCount());
    // With 90 frames at 30 per second, 1.55 s shows frame 46; 3 s would give 90 and is held at the
    // last frame, 89.
    frame_ = frames > 0 ? std::min(static_cast<int64_t>(std::floor(time_ * frameRate())), frames - 1) : -1;
}

bool VideoPlayer::IsAudioTrackEnabled(uint16_t trackIndex) const {
    auto at = audioTracks_.find(trackIndex);
    // A track never set has no entry and counts as enabled.
    return at == audioTracks_.end() || at->second;
}

// Only sets a flag, and does nothing while preparing or prepared, so repeated calls cause one
// read. The work happens in CompletePreparation, from Update.
void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    const bool hasMedia = source_ == VideoSource::VideoClip ? clip_ != nullptr : !url_.empty();
    if (!hasMedia) {
        Debug::LogWarning(std::string("VideoPlayer.Prepare on \"") + (gameObject() ? name() : std::string()) +
                          "\": no " + (source_ == VideoSource::VideoClip ? "clip" : "location") + " to play");
        return;
    }
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!prepared_) {
        playRequested_ = true;
        Prepare();
        // Prepare refused for lack of media. The request is dropped, or a later Prepare would
        // start playback nobody asked for then.
        if (!preparing_) playRequested_ = false;
        return;
    }
    // Already running: started is not raised again. Resuming from a pause passes this test and
    // does raise it.
    if (playing_ && !paused_) return;
    playing_ = true;
    paused_ = false;
    startedPending_ = true;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
    // Pausing during preparation cancels the pending play, but the preparation itself still
    // completes.
    playRequested_ = false;
}

// Clears the playback state only; source, settings and handlers stay. Dropping startedPending_
// keeps a stopped playback from still raising started.
void VideoPlayer::Stop() {
    preparing_ = prepared_ = playRequested_ = playing_ = paused_ = startedPending_ = false;
    preparedFrames_ = 0;
    preparedRate_ = 0;
    time_ = 0;
    frame_ = -1;
}

void VideoPlayer::StepForward() {
    if (!prepared_) return;
    if (playing_) paused_ = true;
    const int64_t frames = static_cast<int64_t>(frameCount());
    if (frames <= 0) return;
    // From -1 the first step shows frame 0; on the last frame it stays there. The time follows the
    // frame: frame 45 at 30 per second is 1.5 s.
    frame_ = std::min(frame_ + 1, frames - 1);
    time_ = static_cast<double>(frame_) / frameRate();
}

// The four events share one id counter, so an id belongs to a single list and matches nothing in
// the others.
int64_t VideoPlayer::AddErrorReceived(ErrorEventHandler handler) {
    errorReceived_.push_back({nextHandlerId_, std::move(handler)});
    return nextHandlerId_++;
}
int64_t VideoPlayer::AddLoopPointReached(EventHandler handler) {
    loopPointReached_.push_back({nextHandlerId_, std::move(handler)});
    return nextHandlerId_++;
}
int64_t VideoPlayer::AddPrepareCompleted(EventHandler handler) {
    prepareCompleted_.push_back({nextHandlerId_, std::move(handler)});
    return nextHandlerId_++;
}
int64_t VideoPlayer::AddStarted(EventHandler handler) {
    started_.push_back({nextHandlerId_, std::move(handler)});
    return nextHandlerId_++;
}
bool VideoPlayer::RemoveErrorReceived(int64_t id) { return RemoveById(errorReceived_, id); }
bool VideoPlayer::RemoveLoopPointReached(int64_t id) { return RemoveById(loopPointReached_, id); }
bool VideoPlayer::RemovePrepareCompleted(int64_t id) { return RemoveById(prepareCompleted_, id); }
bool VideoPlayer::RemoveStarted(int64_t id) { return RemoveById(started_, id); }
size_t VideoPlayer::handlerCount() const {
    return errorReceived_.size() + loopPointReached_.size() + prepareCompleted_.size() + started_.size();
}

template <class H, class... A>
void VideoPlayer::Raise(std::vector<Slot<H>>& slots, const char* event, const A&... args) {
    // Handlers may change the live list while this loop runs, which would invalidate its
    // iterators, so it walks a copy.
    const std::vector<Slot<H>> snapshot = slots;
    Ref<VideoPlayer> self(this);
    for (const Slot<H>& s : snapshot) {
        // A handler may destroy the player, and slots is one of its members, so this test must
        // come before slots is read.
        if (!self) return;
        const bool subscribed = std::any_of(slots.begin(), slots.end(), [&](const Slot<H>& live) { return live.id == s.id; });
        if (!subscribed || !s.handler) continue;
        try {
            s.handler(this, args...);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("VideoPlayer ") + event + " handler failed: " + e.what());
        }
    }
}

bool VideoPlayer::ReadLocation(int64_t& frames, double& rate, std::string& error) const {
    std::string path;
    // The two accepted prefixes are tested before the general "://" check, which would otherwise
    // refuse them as non-local.
    if (StartsWith(url_, "jar:")) {
        std::optional<std::string> resolved = PackageFiles::ResolveUrl(url_, error);
        if (!resolved) return false;
        path = *resolved;
    } else if (StartsWith(url_, "file://")) {
        path = url_.substr(7);
    } else if (url_.find("://") != std::string::npos) {
        error = "\"" + url_ + "\" names no local file";
        return false;
    } else {
        path = url_;
    }
    std::error_code ec;
    // With an error code a missing file is reported through ec instead of thrown.
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = "cannot open \"" + path + "\"";
        return false;
    }
    // A description is a few bytes; anything large is an encoded video, which is not read here.
    if (size > kMaxDescriptionBytes) {
        error = "\"" + path + "\" is not a video description (" + std::to_string(size) + " bytes, at most " +
                std::to_string(kMaxDescriptionBytes) + ")";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<json::Value> description = json::Parse(text);
    if (!description) {
        error = "\"" + path + "\" is not a video";
        return false;
    }
    std::shared_ptr<VideoClip> video = VideoClip::FromDescription(path, *description, error);
    if (!video) {
        error = "\"" + path + "\" is not a video: " + error;
        return false;
    }
    frames = video->frameCount();
    rate = video->frameRate();
    return true;
}

void VideoPlayer::CompletePreparation() {
    // Cleared before any event, so an error handler can call Prepare again and have it accepted.
    preparing_ = false;
    if (source_ == VideoSource::Url) {
        std::string error;
        if (!ReadLocation(preparedFrames_, preparedRate_, error)) {
            playRequested_ = false;
            Raise(errorReceived_, "errorReceived", "VideoPlayer cannot play \"" + url_ + "\": " + error);
            return;
        }
    } else if (!clip_) {
        playRequested_ = false;
        return;
    }
    prepared_ = true;
    time_ = 0;
    frame_ = -1;
    // The request is copied and cleared before handlers run. They may stop or destroy the player,
    // hence the checks of self and prepared_ before playing; if one already called Play, the
    // second call does nothing.
    const bool play = playRequested_;
    playRequested_ = false;
    Ref<VideoPlayer> self(this);
    Raise(prepareCompleted_, "prepareCompleted");
    if (self && play && prepared_) Play();
}

void VideoPlayer::Advance() {
    const double length = this->length();
    const int64_t frames = static_cast<int64_t>(frameCount());
    time_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed_;
    // A video without frames or length ends on its first step.
    if (frames <= 0 || time_ >= length) {
        if (isLooping_ && length > 0) {
            // The overshoot is carried into the next round: in a 3 s video, 3.05 s becomes 0.05 s,
            // which at 30 per second is frame 1. A step longer than the whole video still raises
            // the event once.
            time_ = std::fmod(time_, length);
        } else {
            time_ = length;
            // Cleared before the event, so handlers see a player that has stopped, at the full
            // length and on the last frame.
            playing_ = paused_ = false;
        }
        frame_ = frames > 0 ? (playing_ ? static_cast<int64_t>(std::floor(time_ * frameRate())) : frames - 1) : -1;
        Raise(loopPointReached_, "loopPointReached");
        return;
    }
    frame_ = std::min(static_cast<int64_t>(std::floor(time_ * frameRate())), frames - 1);
}

void VideoPlayer::OnEnable() {
    const bool hasMedia = source_ == VideoSource::VideoClip ? clip_ != nullptr : !url_.empty();
    // Testing for media here avoids the warning Prepare would log for a player that has none yet.
    if (playOnAwake_ && hasMedia) Play();
}

void VideoPlayer::Update() {
    Ref<VideoPlayer> self(this);
    // Each Update does one step and returns. Play on an unprepared video raises prepareCompleted
    // in the first Update and started in the second, and time first moves in the third.
    if (preparing_) {
        CompletePreparation();
        return;
    }
    if (startedPending_) {
        // Cleared before raising, so a new start caused by a handler is kept for the next Update.
        startedPending_ = false;
        Raise(started_, "started");
        return;
    }
    if (self && playing_ && !paused_) Advance();
}

// A field of the wrong type leaves the current value. The url and source are written directly,
// without the Stop their setters make.
void VideoPlayer::OnDeserialize(const json::Value& fields) {
    const json::Value& awake = json::Member(fields, "playOnAwake");
    if (awake.is_boolean()) playOnAwake_ = awake.get<bool>();
    const json::Value& loop = json::Member(fields, "isLooping");
    if (loop.is_boolean()) isLooping_ = loop.get<bool>();
    const json::Value& speed = json::Member(fields, "playbackSpeed");
    if (speed.is_number()) SetPlaybackSpeed(speed.get<float>());
    const json::Value& url = json::Member(fields, "url");
    if (url.is_string()) url_ = url.get<std::string>();
    const json::Value& source = json::Member(fields, "source");
    // Only the integers 0 and 1 name a source; others such as 2 are ignored, so the cast yields a
    // declared value.
    if (source.is_number_integer() && (source.get<int64_t>() == 0 || source.get<int64_t>() == 1))
        source_ = static_cast<VideoSource>(source.get<int32_t>());
}

}  // namespace engine
