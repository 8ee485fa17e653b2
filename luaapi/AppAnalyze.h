#pragma once
// The scripts' timing of their own work (Lua "AppAnalyze"), forwarded to the timing profiler
// (VelaAnalyze::NoxAnalyze), which writes each task as a CSV file under "NoxAnalyze/"; and the
// voice-chat facade (Lua "GVoiceExtend"), whose operations exist for the scripts and the
// application shell to call and do nothing: the client has no voice-chat service. Static;
// main thread.
#include <cstdint>
#include <string>

struct lua_State;

class AppAnalyze {
public:
    static void Start(const std::string& tag, const std::string& func);
    static void Reset(const std::string& tag);
    static void Stop(const std::string& tag);
    static void Flush(const std::string& tag);
    static void FlushAll();
    static void Release();

    static void Bind(lua_State* L);
};

class GVoiceExtend {
public:
    static void Initilize() {}
    static void Release() {}
    static void StartRecord() {}
    static void StopRecord() {}
    static void CancelRecord() {}
    static void PlayRecordVoice(const std::string&) {}
    static void StopPlayVoice() {}
    static void SetSpeechLanguage(int32_t) {}

    static void Bind(lua_State* L);
};
