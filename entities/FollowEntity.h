#pragma once
// A role that follows a player (the base of the avatars, the summoned robot and the pets): it
// carries a sound source and the follower's state set. Main thread.
#include <string>

#include "entities/CallEntity.h"
#include "platform/engine/scene/Object.h"

class AudioWidget;

class FollowEntity : public CallEntity {
public:
    // The entity's spawn step, then the AudioWidget on the entity's object.
    void onRoleSpawned(engine::GameObject* object) override;
    void Selected(bool /*selected*/) override {}
    // The entity's object and everything under it go to that layer.
    void ChangeLayer(int32_t layer) override;
    // To the audio widget; nothing, nothing and false without one.
    void PlayAudio(const std::string& name, float volume, float pitch) override;
    void StopAudio() override;
    bool HasAudioPlay() const override;
    AudioWidget* Audio() const;
    // Selected(false), the audio widget disposed and dropped, then the role's disposal.
    void Dispose() override;

protected:
    // Idle, Run, SkillAttack, BeAttack, Dead (destroying death) and AnyMotion.
    void createFSMState() override;
    void disposeAudio();

    engine::Ref<engine::Component> _audioWidget;
};
