#pragma once
// The on-screen monitor: the frame rate, measured over periods of at least 0.5 s of real time,
// and the UI event system's current selection and pointer, drawn every GUI pass in a box titled
// "EventSystem" at the top centre. The event system is the one under the scene path
// "_App/EventSystem". The one component lives on the scene object "_UIMonitor", kept across
// scene loads. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/EventSystem.h"

namespace Ext::Monitor::UI {

class UIMonitor : public engine::Component {
public:
    static void CreateInstance();
    static UIMonitor* Instance() { return _mInstance.get(); }

    // Finds the event system again when there is none.
    void init();

    float fps() const { return m_FPS; }
    engine::EventSystem* eventSystem() const { return _eventSys.get(); }
    // The selection text drawn from an event system's description (the selected line, then the
    // first pointer's four lines).
    std::string _MatchSelect(const std::string& description);

    void Start() override;
    void Update() override;
    // The GUI pass (registered with the engine GUI on Awake).
    void Awake() override;
    void OnGUI();

private:
    static inline engine::Ref<UIMonitor> _mInstance;
    static inline std::vector<std::string> mLines;
    engine::Ref<engine::EventSystem> _eventSys;
    float m_UpdateShowDeltaTime = 0.5f;
    float m_LastUpdateShowTime = 0.0f;
    int32_t m_FrameUpdate = 0;
    float m_FPS = 0.0f;
    std::string tmp;
};

}  // namespace Ext::Monitor::UI
