#pragma once
// The timed sine shake that the shake widget and the follow camera share: amplitude,
// direction, frequency (cycles per second), length (seconds; 0 = no shake) and the seconds
// shaken so far. Step advances it by one frame and gives the frame's offset in world axes.
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "world/camera/CameraTypes.h"

struct CameraShake {
    float m_Amplitude = 0;
    ShakeDir m_shakeDir = ShakeDir::e_shakedir_y;
    float m_ShakedTime = 0;
    float m_Frequency = 0;
    float m_ShakeTimeLength = 0;

    bool running() const { return m_ShakeTimeLength > 0; }
    // Starts a shake (a running one is replaced): the seconds shaken start again from 0.
    void Start(ShakeDir dir, float amplitude, float frequency, float length);
    // One frame of deltaTime seconds: the seconds shaken grow; once they pass the length the
    // shake is over (this frame still shakes). The offset is sin(shaken x frequency x 2 pi) x
    // amplitude along the direction (or a random point of the unit ball x amplitude for any),
    // turned by rotation. Zero, and nothing advances, when no shake runs or deltaTime <= 0.
    engine::Vector3 Step(float deltaTime, engine::Quaternion rotation);
};
