#pragma once
// A ground warning of a trap or an area skill: a texture projector looking straight down from
// `height` above the area (a rectangle or a circular area) whose shader fills the area as the
// strike approaches. The fill follows the elapsed time the scripts report (`passTime`) through
// a critically damped spring, and its own clock when they report nothing. It stays until the
// scripts remove it (WarnTrapMgr); SimpleTrapWarning runs backwards and removes itself.
//
// Life: made and registered by WarnTrapMgr::create (not drawn yet) -> its start step (the
// projector set up and placed; a warning of a role follows the role) -> filling each frame ->
// destroyed with its object by WarnTrapMgr::remove / clear, by its role's destruction or a
// scene load. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Projector;
}

class TrapWarning : public engine::Component {
public:
    static constexpr const char* kShader = "tess/Effects/attack";
    static constexpr const char* kVector = "_XY_time_Sstep";
    // Every layer but layer 10 is ignored: the area is projected on layer 10 only.
    static constexpr int32_t kIgnoreLayers = -1025;

    int32_t uid = -1;
    bool isInEye = false;
    bool isRect = false;
    float time = 3;
    float passTime = 0;
    float angleY = 0;
    float height = 10;
    bool showWave = true;
    engine::Vector3 initPos;
    int64_t roleId = -1;
    bool isInit = false;
    float startS = 0, endS = 1;

    // Seconds already elapsed when the warning was made: sets run and passTime.
    float runTime() const { return run; }
    void SetRunTime(float seconds) {
        run = seconds;
        passTime = seconds;
    }
    float nowTime() const { return run + v; }
    // The elapsed seconds reported by the scripts: the value the fill approaches.
    void update(float seconds) { passTime = seconds; }

    // ---- read by tests ----
    engine::Projector* projector() const { return projector_.get(); }
    engine::Vector4 V4() const { return v4; }
    void SetV4(engine::Vector4 value) { v4 = value; }
    float Clock() const { return v; }
    float Velocity() const { return vel; }
    // The smoothing step of one frame (the engine's smooth-damp, no speed limit): from the
    // current time c towards passTime, smoothing time c / passTime (infinite with passTime 0),
    // vel carried. No step in a frame of no time.
    static float Smooth(float c, float target, float& vel, float frameTime);

protected:
    void Start() override;
    void Update() override;
    // Progress of the fill from the smoothed time s: s / time clamped (1 for a time of 0 or
    // less).
    virtual float progress(float s) const;
    // After the fill of a frame: nothing here (the simple kind removes itself).
    virtual void afterFill() {}

    float run = 0;
    float v = 0.01f;
    engine::Vector4 v4;
    float vel = 0;
    engine::Ref<engine::Projector> projector_;
};

// A trap warning whose fill runs from full to empty and which removes itself through
// WarnTrapMgr once its time is over.
class SimpleTrapWarning : public TrapWarning {
protected:
    float progress(float s) const override;
    void afterFill() override;
};
