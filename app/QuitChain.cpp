// The services released at quit, in the order shown.
#include "app/QuitChain.h"

#include "app/AppModulus.h"
#include "app/AppSteps.h"
#include "core/analyze/NoxAnalyze.h"
#include "luaapi/AppAnalyze.h"
#include "core/config/AppSetting.h"
#include "core/debug/UWATool.h"
#include "core/events/VelaEventTrigger.h"
#include "core/input/InputMgr.h"
#include "core/loading/LoadingAgent.h"
#include "core/log/LogUtils.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/timers/AppClock.h"
#include "core/timers/TimerMgr.h"
#include "luaapi/LuaCallMgr.h"
#include "luaapi/LuaMgr.h"
#include "luaapi/SDKExtend.h"
#include "net/AppEventDispatcher.h"
#include "platform/tween/TweenManager.h"
#include "resources/FileProxy.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"

const std::vector<QuitChain::Step>& QuitChain::Steps() {
    static const std::vector<Step> steps = {
        {"LogUtils.Release", [] { VelaUtils::LogUtils::Release(); }},
        // Every running tween stops where it is, without completing (the tween manager keeps no
        // other caches).
        {"TweenManager.KillAll", [] { tween::TweenManager::Instance()->KillAll(false); }},
        {"call onCloseGame", [] { VelaLuaCallMgr::call(LuaCallCmd::onCloseGame); }},
        {"VelaLuaCallMgr.Release", [] { VelaLuaCallMgr::Release(); }},
        {"LuaCallMgr.Release", [] { LuaCallMgr::Release(); }},
        {"AppSetting.Release", [] { AppSetting::Release(); }},
        {"ConfMgr.Release", [] { ConfMgr::Release(); }},
        {"AppClock.Release", [] { AppClock::Release(); }},
        {"AppModulus.Release", [] { AppModulus::Release(); }},
        // The pools, then the bundle loading (and with it the asset cache and the task host).
        {"PoolMgr.Release", [] { VelaBundle::PoolMgr::Release(); }},
        {"LoadingAgent.Release", [] { LoadingAgent::Release(); }},
        {"SDKExtend.Release", [] { SDKExtend::Release(); }},
        {"GVoiceExtend.Release", [] { GVoiceExtend::Release(); }},
        {"TimerMgr.Release", [] { VelaTimer::TimerMgr::Release(); }},
        {"VelaEventTrigger.Release", [] { VelaEvent::VelaEventTrigger::Release(); }},
        {"InputMgr.Release", [] { VelaInput::InputMgr::Release(); }},
        {"AppEventDispatcher.Release", [] { AppEventDispatcher::Release(); }},
        {"LuaMgr.Release", [] { LuaMgr::Release(); }},
        // The timing profiler writes every task still held; a write failure is logged and the
        // chain goes on.
        {"NoxAnalyze.Release", [] { VelaAnalyze::NoxAnalyze::Release(); }},
        {"FileProxy.Release", [] { VelaFile::FileProxy::Release(); }},
        {"UWATool.Release", [] { UWATool::Release(); }},
    };
    return steps;
}

void QuitChain::Run() {
    for (const Step& step : Steps()) {
        step.run();
        AppSteps::Mark(step.name);
    }
}
