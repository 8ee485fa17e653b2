/*
 * Gives an equipped role its record lookup, its standard parts and a sound source. Spawning
 * finishes the part entity's steps before the audio widget is attached, and later sound calls go
 * through that stored widget. Disposal releases the sound and the parts before the base entity.
 */
#include "entities/EntityRole.h"

#include "core/scene/LayerHelper.h"
#include "entities/registry/RolesPool.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AudioWidget.h"
#include "presentation/parts/RolePartFactory.h"

std::shared_ptr<RoleData> EntityRole::Data() const { return RolesPool::FindRecord(id_, this); }

void EntityRole::CreateParts() {
    for (PartFlags flag : {PartFlags::Mount, PartFlags::MagicWeapon, PartFlags::Wing, PartFlags::Weapon})
        AddPart(RolePartFactory::Create(flag, *this));
}

void EntityRole::addAudioWidget() {
    engine::GameObject* own = gameObject();
    if (!own) return;
    AudioWidget* audio = own->GetComponent<AudioWidget>();
    // A widget already on the object is reused, so a repeated spawn does not add a second one.
    if (!audio) audio = own->AddComponent<AudioWidget>();
    _audioWidget = engine::Ref<engine::Component>(audio);
}

void EntityRole::onRoleSpawned(engine::GameObject* object) {
    PartEntity::onRoleSpawned(object);
    addAudioWidget();
}

AudioWidget* EntityRole::Audio() const { return static_cast<AudioWidget*>(_audioWidget.get()); }

void EntityRole::ChangeLayer(int32_t layer) { LayerHelper::SetLayerRecursively(gameObject(), layer); }

void EntityRole::PlayAudio(const std::string& name, float volume, float pitch) {
    if (AudioWidget* audio = Audio()) audio->playAudio(name, volume, pitch);
}

void EntityRole::StopAudio() {
    if (AudioWidget* audio = Audio()) audio->Stop();
}

bool EntityRole::HasAudioPlay() const {
    AudioWidget* audio = Audio();
    return audio && audio->HasAudioPlay();
}

void EntityRole::Dispose() {
    if (isDispose_) return;
    if (AudioWidget* audio = Audio()) audio->Dispose();
    _audioWidget.Reset();
    Selected(false);
    // Empties the part map, so the disposePart call inside PartEntity::Dispose finds nothing left
    // to take off.
    disposePart();
    PartEntity::Dispose();
}
