#pragma once
// The part entity that every role with equipment uses, and the entity of every role type
// without a class of its own (and of plain static roles): it adds a sound source and the
// standard part set (mount, magic weapon, wing, weapon). It reads its record from the registry
// that holds it, falling back to the other role registry (RolesPool::FindRecord). Main thread.
#include <string>

#include "entities/PartEntity.h"
#include "platform/engine/scene/Object.h"

class AudioWidget;

class EntityRole : public PartEntity {
public:
    std::shared_ptr<RoleData> Data() const override;

    // The part entity's spawn step, then the AudioWidget on the entity's object.
    void onRoleSpawned(engine::GameObject* object) override;
    bool isAbleToEnemy() const override { return true; }
    // The entity's object and everything under it go to that layer.
    void ChangeLayer(int32_t layer) override;
    // To the audio widget; nothing, nothing and false without one.
    void PlayAudio(const std::string& name, float volume, float pitch) override;
    void StopAudio() override;
    bool HasAudioPlay() const override;
    AudioWidget* Audio() const;

    // The audio widget is disposed and dropped, Selected(false), the parts, then the role.
    void Dispose() override;

protected:
    // A MountPart, a MagicWeaponPart, a WingPart and a WeaponPart, in this order, each made with
    // this role as owner (those the part factory makes).
    void CreateParts() override;
    void addAudioWidget();

    engine::Ref<engine::Component> _audioWidget;
};
