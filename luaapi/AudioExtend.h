#pragma once
// The scripts' sound facade (Lua "AudioExtend"): sounds on a role (looked up in the dynamic
// registry; a missing role does nothing or answers false) and the application's sound player,
// whose plays are named by the uid Play returns (0 while there is no player), and clip
// preloads into the audio cache. Static, no state; main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/lua/FunctionRef.h"

struct lua_State;

class AudioExtend {
public:
    static void PlayEntityAudio(int64_t id, const std::string& audioName, float volume, float pitch);
    static void StopEntityAudio(int64_t id);
    static bool EntityHasPlayAudio(int64_t id);
    // A one-shot for its clip's length, or the background loop; onComplete [opt] runs when the
    // one-shot ends or is stopped, or when its clip cannot be had.
    static int32_t PlayAudio(const std::string& audioName, float volume, bool isLoop,
                             const std::optional<LuaBind::FunctionRef>& onComplete);
    static void StopAllAudio();
    static void StopAudioById(int32_t uid);
    static void SetBGMVolume(float volume);
    static void PreLoadAudio(const std::string& audioName);

    static void Bind(lua_State* L);
};
