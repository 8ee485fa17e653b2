#pragma once
// An engine per test with the game side's services released before it goes away, the core
// configuration packaged, and helpers to place scripts on disk and read Lua values.
#include <optional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "app/AppMain.h"
#include "app/AppModulus.h"
#include "app/AppSteps.h"
#include "app/QuitChain.h"
#include "core/events/VelaEventTrigger.h"
#include "core/input/InputMgr.h"
#include "core/log/NoxLog.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/text/PathText.h"
#include "core/timers/AppClock.h"
#include "core/timers/TimerMgr.h"
#include "entities/navigation/NaviHandler.h"
#include "luaapi/LuaCallMgr.h"
#include "luaapi/LuaMgr.h"
#include "net/AppEventDispatcher.h"
#include "net/AppNet.h"
#include "net/HttpClientMgr.h"
#include "resources/FileProxy.h"
#include "resources/uires/UIExtend.h"
#include "support/LuaEval.h"
#include "ui/UIRenderTextureCameraPool.h"
#include "ui/UISupport.h"

namespace noxtest {

// A main script that records every command: got[i] = "id|type:value,..." (userdata as its type).
inline constexpr const char* kRecordingMain = R"(
got = {}
local function describe(v)
    local t = math.type(v) or type(v)
    if t == "userdata" then return t end
    return t .. ":" .. tostring(v)
end
function record(id, ...)
    local parts = {}
    for i = 1, select("#", ...) do parts[i] = describe((select(i, ...))) end
    got[#got + 1] = tostring(id) .. "|" .. table.concat(parts, ",")
end
LuaCallMgr.RegisterHandle(record)
)";

class GameSideTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        steps.clear();
        AppSteps::SetListener([this](std::string_view s) { steps.emplace_back(s); });
    }
    void TearDown() override {
        AppSteps::SetListener(nullptr);
        AppMain::Release();
        // The game side, released by the quit chain AppMain runs (again, for the services a test
        // started without AppMain); the modules a test starts without AppModulus go where
        // AppModulus releases its own.
        for (const QuitChain::Step& step : QuitChain::Steps()) {
            step.run();
            if (step.name == "AppModulus.Release") {
                NaviHandler::Release();
                AppNet::Release();
                // The UI resource service lives for the process; each test starts a new one.
                VelaCommon::UI::UIExtend::ResetForTests();
                VelaUI::UIRenderTextureCameraPool::ResetForTests();
                VelaUI::UISupport::Release();
            }
        }
        // Beyond the chain: the HTTP client service and the log back end.
        VelaNet::HttpClientMgr::Release();
        Ext::Monitor::Log::NoxLog::Release();
        engine::Debug::DeliverPending();
        SettingsTest::TearDown();
    }

    // The framework services that the start-up chain creates first (AppMain does it itself):
    // for tests that start the Lua host or the modules without AppMain.
    static void InitServices() {
        VelaEvent::VelaEventTrigger::Initilize();
        VelaTimer::TimerMgr::Initilize();
        AppEventDispatcher::Initilize();
    }

    // A script file on disk under the script folder (settings must be built).
    void WriteScript(const std::string& relative, const std::string& text) {
        WriteFile(VelaUtils::PathText::Join(AppPath::ScriptPath, relative), text);
    }
    // Settings built and the main script placed, then the Lua host started.
    void StartLua(const std::string& mainScript = kRecordingMain) {
        if (!AppSetting::Instance()) InitSettings();
        WriteScript("main.lua", mainScript);
        LuaMgr::Initilize();
    }
    lua_State* L() const {
        LuaMgr* mgr = LuaMgr::Instance();
        return mgr && mgr->client() && mgr->client()->state() ? mgr->client()->state()->L() : nullptr;
    }
    // The value of a Lua expression in the host's state.
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        lua_State* l = L();
        return l ? EvalLua<T>(l, expr) : std::nullopt;
    }
    // What the recording main script received, in order.
    std::vector<std::string> Got() { return Eval<std::vector<std::string>>("got").value_or(std::vector<std::string>{}); }

    std::vector<std::string> steps;
};

}  // namespace noxtest
