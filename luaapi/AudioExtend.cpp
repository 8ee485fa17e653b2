/*
 * Forwards the scripts' sound calls by two routes. Calls that carry a role id go through
 * EntityLookup, which runs a lambda on the actor found in the dynamic registry; the others go
 * straight to AppAudioWidget or AudioMgr. Bind publishes the methods under the names the scripts
 * call.
 */
#include "luaapi/AudioExtend.h"

#include <functional>

#include "entities/Actor.h"
#include "luaapi/EntityLookup.h"
#include "platform/lua/Facade.h"
#include "resources/audio/AppAudioWidget.h"
#include "resources/audio/AudioMgr.h"

using EntityLookup::Registry;

void AudioExtend::PlayEntityAudio(int64_t id, const std::string& audioName, float volume, float pitch) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) { a.PlayAudio(audioName, volume, pitch); });
}

void AudioExtend::StopEntityAudio(int64_t id) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [](Actor& a) { a.StopAudio(); });
}

bool AudioExtend::EntityHasPlayAudio(int64_t id) {
    return EntityLookup::Ask<Actor>(id, Registry::Dynamic, false, [](Actor& a) { return a.HasAudioPlay(); });
}

int32_t AudioExtend::PlayAudio(const std::string& audioName, float volume, bool isLoop,
                               const std::optional<LuaBind::FunctionRef>& onComplete) {
    std::function<void()> complete;
    // The test for a value comes before IsAlive because a script may leave the callback out. The
    // closure takes its own copy of the reference, since onComplete belongs to the caller and the
    // sound can end long after this call returns. Without a live callback, complete stays an empty
    // function and the play still goes ahead.
    if (onComplete && onComplete->IsAlive()) complete = [fn = *onComplete] { fn.Call(); };
    // A play length of 0: the clip's own length.
    return AppAudioWidget::Play(audioName, volume, isLoop, std::move(complete), 0);
}

void AudioExtend::StopAllAudio() { AppAudioWidget::StopAll(); }
void AudioExtend::StopAudioById(int32_t uid) { AppAudioWidget::StopById(uid, false); }
void AudioExtend::SetBGMVolume(float volume) { AppAudioWidget::SetBGMVolume(volume); }
void AudioExtend::PreLoadAudio(const std::string& audioName) { AudioMgr::Load(audioName); }

void AudioExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "AudioExtend")
        .Function("PlayEntityAudio", &AudioExtend::PlayEntityAudio)
        .Function("StopEntityAudio", &AudioExtend::StopEntityAudio)
        .Function("EntityHasPlayAudio", &AudioExtend::EntityHasPlayAudio)
        .Function("PlayAudio", &AudioExtend::PlayAudio)
        .Function("StopAllAudio", &AudioExtend::StopAllAudio)
        .Function("StopAudioById", &AudioExtend::StopAudioById)
        .Function("SetBGMVolume", &AudioExtend::SetBGMVolume)
        .Function("PreLoadAudio", &AudioExtend::PreLoadAudio);
}
