#include "luaapi/AppAnalyze.h"

#include "core/analyze/NoxAnalyze.h"
#include "platform/lua/Facade.h"

using VelaAnalyze::NoxAnalyze;

void AppAnalyze::Start(const std::string& tag, const std::string& func) { NoxAnalyze::Start(tag, func); }
void AppAnalyze::Reset(const std::string& tag) { NoxAnalyze::Reset(tag); }
void AppAnalyze::Stop(const std::string& tag) { NoxAnalyze::Stop(tag); }
// A write failure is logged by the profiler.
void AppAnalyze::Flush(const std::string& tag) { (void)NoxAnalyze::Flush(tag); }
void AppAnalyze::FlushAll() { (void)NoxAnalyze::FlushAll(); }
void AppAnalyze::Release() { (void)NoxAnalyze::Release(); }

void AppAnalyze::Bind(lua_State* L) {
    LuaBind::Facade(L, "AppAnalyze")
        .Function("Start", &AppAnalyze::Start)
        .Function("Reset", &AppAnalyze::Reset)
        .Function("Stop", &AppAnalyze::Stop)
        .Function("Flush", &AppAnalyze::Flush)
        .Function("FlushAll", &AppAnalyze::FlushAll)
        .Function("Release", &AppAnalyze::Release);
}

void GVoiceExtend::Bind(lua_State* L) {
    // The file id and language are taken and ignored, whatever their type.
    LuaBind::Facade(L, "GVoiceExtend")
        .Function("Initilize", &GVoiceExtend::Initilize)
        .Function("Release", &GVoiceExtend::Release)
        .Function("StartRecord", &GVoiceExtend::StartRecord)
        .Function("StopRecord", &GVoiceExtend::StopRecord)
        .Function("CancelRecord", &GVoiceExtend::CancelRecord)
        .Function("PlayRecordVoice", [](LuaBind::VarArgs) {})
        .Function("StopPlayVoice", &GVoiceExtend::StopPlayVoice)
        .Function("SetSpeechLanguage", [](LuaBind::VarArgs) {});
}
