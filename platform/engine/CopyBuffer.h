#pragma once
// The system copy buffer (the clipboard): one text that the engine holds, set and read as
// the engine's text editing does. Held per engine (DeviceInfo::copyBuffer), so each test's
// engine starts empty; without a running engine a process-wide fallback holds it. Main thread.
#include <string>

namespace engine {

class CopyBuffer {
public:
    static std::string text();
    // Replaces the text (UTF-8, kept as given).
    static void SetText(const std::string& text);
};

}  // namespace engine
