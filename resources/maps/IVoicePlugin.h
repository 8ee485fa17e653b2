#pragma once
// A voice-and-video plug-in slot of the seam; nothing implements or uses it yet.
#include <cstdint>
#include <functional>
#include <string>

namespace VelaCommon::UI::Interface {

class IVoicePlugin {
public:
    virtual ~IVoicePlugin() = default;
    virtual void SetAutoStart(bool on) = 0;
    virtual void SetLoop(bool on) = 0;
    virtual void SetDebugGui(bool on) = 0;
    virtual void SetVideoLocation(int32_t location) = 0;
    virtual void SetVideoPath(const std::string& path) = 0;
    virtual float GetDurationMs() = 0;
    virtual void AddVideoEvent(std::function<void(int32_t, int32_t)> callback) = 0;
    virtual void Play() = 0;
    virtual void CloseVideo() = 0;
};

}  // namespace VelaCommon::UI::Interface
