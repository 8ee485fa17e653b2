#pragma once
// The splash scene's component: when it wakes it registers the platform SDK agent under
// "u8sdk"; when it starts it schedules "play" after kDelay seconds of game time, and "play"
// loads the scene "launcher". Main thread.
#include "platform/engine/Routine.h"
#include "platform/engine/scene/Component.h"

namespace VelaLauncher {

class AppSplash : public engine::Component {
public:
    static constexpr float kDelay = 2.0f;
    static constexpr const char* kLauncherScene = "launcher";

    // Loads the launcher scene.
    void play();

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Routine playLater(AppSplash* self);
};

}  // namespace VelaLauncher
