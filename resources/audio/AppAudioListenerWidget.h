#pragma once
// The owner of the client's one audio listener: a component on the scene object "AudioListener"
// (kept across scene loads), which is attached to the audio player's object or to the main
// player so that the listener follows it. Main thread.
//
// A single instance: Instance creates it when missing; Release destroys its object (the
// instance is cleared when the component is destroyed).
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/scene/Component.h"

class AppAudioListenerWidget : public engine::Component {
public:
    static constexpr const char* ConstAudioListenerName = "AudioListener";

    // The widget, creating "AudioListener" with it when there is none. Null without an engine.
    static AppAudioListenerWidget* Instance();
    // The widget when it exists, without creating one.
    static AppAudioListenerWidget* Existing();
    // Makes the listener's object a child of obj (its world position not kept); nothing for null.
    static void Attach(engine::GameObject* obj);
    // Moves the listener's object back to the scene root.
    static void UnAttach();
    // Disables the listener, deactivates its object, then stops the audio player's object.
    static void StopListener();
    // Enables the listener, activates its object, then starts the audio player's object.
    static void StartListener();
    // Destroys the listener's object; nothing without one.
    static void Release();

    engine::Transform* target() const { return target_; }
    engine::AudioListener* listener() const { return listener_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Transform* target_ = nullptr;
    engine::Ref<engine::AudioListener> listener_;

    static engine::Ref<AppAudioListenerWidget> instance_;  // main thread
};
