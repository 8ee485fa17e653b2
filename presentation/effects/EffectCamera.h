#pragma once
// What effects ask of the player camera, which lives a layer up (world/): the shakes of its
// shake component. The camera side registers a provider at start-up; with none registered, or
// while the provider answers null (no main camera, no shake component), effects do not shake.
// Main thread.
#include <functional>

class IEffectCameraShake {
public:
    virtual ~IEffectCameraShake() = default;
    // Vertical shake of that amplitude.
    virtual void ShakeY(float amplitude) = 0;
    // Depth shake of that amplitude.
    virtual void ShakeZ(float amplitude) = 0;
    // Shake in any direction for time seconds.
    virtual void ShaKeAny(float time, float amplitude, float frequency) = 0;
};

class EffectCamera {
public:
    // Answers the main camera's shake component, or null when there is none at the moment.
    using ShakeProvider = std::function<IEffectCameraShake*()>;
    // Replaces the provider; an empty one removes it.
    static void SetShakeProvider(ShakeProvider provider) { provider_() = std::move(provider); }
    // The shake component of the moment, or null.
    static IEffectCameraShake* GetShakeWidget() { return provider_() ? provider_()() : nullptr; }

private:
    static ShakeProvider& provider_() {
        static ShakeProvider provider;
        return provider;
    }
};
