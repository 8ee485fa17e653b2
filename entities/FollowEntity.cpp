/*
 * Adds a sound source and a basic set of states to a role that follows another. Spawning finds or
 * creates the audio widget on the entity's object, and the sound calls then use the stored
 * reference. Disposal lets go of the widget before the base role is released.
 */
#include "entities/FollowEntity.h"

#include "core/scene/LayerHelper.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/DeadState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"
#include "entities/states/SkillAttackState.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AudioWidget.h"

void FollowEntity::onRoleSpawned(engine::GameObject* object) {
    CallEntity::onRoleSpawned(object);
    engine::GameObject* own = gameObject();
    if (!own) return;
    AudioWidget* audio = own->GetComponent<AudioWidget>();
    if (!audio) audio = own->AddComponent<AudioWidget>();
    _audioWidget = engine::Ref<engine::Component>(audio);
}

// The unchecked cast relies on onRoleSpawned storing an AudioWidget in this general component
// reference.
AudioWidget* FollowEntity::Audio() const { return static_cast<AudioWidget*>(_audioWidget.get()); }

void FollowEntity::ChangeLayer(int32_t layer) { LayerHelper::SetLayerRecursively(gameObject(), layer); }

void FollowEntity::PlayAudio(const std::string& name, float volume, float pitch) {
    if (AudioWidget* audio = Audio()) audio->playAudio(name, volume, pitch);
}

void FollowEntity::StopAudio() {
    if (AudioWidget* audio = Audio()) audio->Stop();
}

bool FollowEntity::HasAudioPlay() const {
    AudioWidget* audio = Audio();
    return audio && audio->HasAudioPlay();
}

void FollowEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
    fsm->AddState(std::make_shared<SkillAttackState>());
    fsm->AddState(std::make_shared<BeAttackState>());
    fsm->AddState(std::make_shared<DestroyDeadState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
}

// May run twice in one disposal, since NetAvatar calls it before FollowEntity::Dispose does. After
// the Reset, Audio() gives null and the second run does nothing.
void FollowEntity::disposeAudio() {
    if (AudioWidget* audio = Audio()) audio->Dispose();
    _audioWidget.Reset();
}

void FollowEntity::Dispose() {
    if (isDispose_) return;
    Selected(false);
    disposeAudio();
    CallEntity::Dispose();
}
