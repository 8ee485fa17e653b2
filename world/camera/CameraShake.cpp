/*
 * Computes a timed shake offset: Start sets the parameters and Step advances the clock and returns
 * one frame's offset.
 */
#include "world/camera/CameraShake.h"

#include <cmath>

#include "platform/engine/math/Random.h"

void CameraShake::Start(ShakeDir dir, float amplitude, float frequency, float length) {
    m_shakeDir = dir;
    m_Amplitude = amplitude;
    m_Frequency = frequency;
    m_ShakeTimeLength = length;
    m_ShakedTime = 0;
}

engine::Vector3 CameraShake::Step(float deltaTime, engine::Quaternion rotation) {
    if (m_ShakeTimeLength <= 0 || !(deltaTime > 0)) return engine::Vector3::zero();
    m_ShakedTime += deltaTime;
    // Example: with length 0.1 and frames of 0.04, the third frame reaches 0.12 and ends the
    // shake, yet still returns an offset.
    if (m_ShakedTime > m_ShakeTimeLength) m_ShakeTimeLength = 0;
    constexpr float kTwoPi = 6.28318530717959f;
    const float s = std::sin(m_ShakedTime * m_Frequency * kTwoPi) * m_Amplitude;
    engine::Vector3 local;
    switch (m_shakeDir) {
        case ShakeDir::e_shakedir_x: local = {s, 0, 0}; break;
        case ShakeDir::e_shakedir_y: local = {0, s, 0}; break;
        case ShakeDir::e_shakedir_z: local = {0, 0, s}; break;
        // The random direction ignores the sine, so frequency has no effect here.
        default: local = engine::Random::insideUnitSphere() * m_Amplitude; break;
    }
    return rotation * local;
}
