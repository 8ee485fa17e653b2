/*
 * Keeps one scene object that carries the audio listener and moves it between parents. Attaching,
 * detaching, stopping and starting go through Instance, which creates the object on first need,
 * while Existing and Release look at instance_ alone and create nothing. Awake fills target_ and
 * listener_, which those calls test before use.
 */
#include "resources/audio/AppAudioListenerWidget.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/audio/AppAudioWidget.h"

engine::Ref<AppAudioListenerWidget> AppAudioListenerWidget::instance_;

AppAudioListenerWidget* AppAudioListenerWidget::Existing() { return instance_.get(); }

AppAudioListenerWidget* AppAudioListenerWidget::Instance() {
    if (AppAudioListenerWidget* widget = instance_.get()) return widget;
    engine::GameObject* go = engine::GameObject::Create(ConstAudioListenerName);
    // Nothing is stored here, so a later call tries again.
    if (!go) return nullptr;  // no engine
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<AppAudioListenerWidget>(go->AddComponent<AppAudioListenerWidget>());
    return instance_.get();
}

void AppAudioListenerWidget::Awake() {
    target_ = transform();
    // A listener already on the object is reused rather than joined by a second one.
    engine::AudioListener* listener = GetComponent<engine::AudioListener>();
    if (!listener) listener = gameObject()->AddComponent<engine::AudioListener>();
    listener_ = engine::Ref<engine::AudioListener>(listener);
}

void AppAudioListenerWidget::OnDestroy() {
    target_ = nullptr;
    listener_.Reset();
    if (!instance_.IsLive()) instance_.Reset();  // not a newer widget made after Release
}

void AppAudioListenerWidget::Attach(engine::GameObject* obj) {
    if (!obj) return;
    AppAudioListenerWidget* widget = Instance();
    if (widget && widget->target_) widget->target_->SetParent(obj->transform(), false);
}

void AppAudioListenerWidget::UnAttach() {
    // Creates the widget when it is missing, even though there is then nothing to detach.
    AppAudioListenerWidget* widget = Instance();
    if (widget && widget->target_) widget->target_->SetParent(nullptr, true);
}

void AppAudioListenerWidget::StopListener() {
    if (AppAudioListenerWidget* widget = Instance()) {
        if (engine::AudioListener* listener = widget->listener()) listener->SetEnabled(false);
        widget->gameObject()->SetActive(false);
    }
    // Outside the test above, so the player is stopped even when no listener widget could be made.
    AppAudioWidget::StopAudioWidget();
}

void AppAudioListenerWidget::StartListener() {
    if (AppAudioListenerWidget* widget = Instance()) {
        if (engine::AudioListener* listener = widget->listener()) listener->SetEnabled(true);
        widget->gameObject()->SetActive(true);
    }
    AppAudioWidget::StartAudioWidget();
}

void AppAudioListenerWidget::Release() {
    if (AppAudioListenerWidget* widget = instance_.get()) engine::Object::Destroy(widget->gameObject());
    // Cleared without waiting for OnDestroy, so the next Instance call builds a new widget instead
    // of returning the one being destroyed.
    instance_.Reset();
}
