/*
 * Gives the scripts a static front that keeps no state of its own: calls go straight to
 * LoadingAgent, except the Lua stage report, which is first converted to an overall fraction.
 */
#include "core/loading/LoadingExtend.h"

#include "core/loading/InitGameLoadingHandler.h"
#include "core/loading/LoadingAgent.h"

bool LoadingExtend::IsActive() { return LoadingAgent::IsActive(); }

void LoadingExtend::ShowLoading(bool isActive) { LoadingAgent::ActiveLoading(isActive); }

void LoadingExtend::RefreshLoading(float p, const std::string& tips) { LoadingAgent::RefreshLoading(p, tips); }

void LoadingExtend::ShowCloudImg(bool isShow) { LoadingAgent::ShowCloudImg(isShow); }

// The listener's result comes back through RefreshLoading above: p = 0.5 becomes 0.8 + 0.2 x 0.5 =
// 0.9 of the bar.
void LoadingExtend::InitLuaStateRefresh(float p, const std::string& tips) {
    InitGameLoadingHandler::Progress(InitGameLoadingHandler::LoadingState::STATE_LUAFILE, p, tips);
}

void LoadingExtend::setLoadingTip(const std::string& tips) { LoadingAgent::setLoadingTips(tips); }

void LoadingExtend::setLoadingBackImg(const std::string& name) { LoadingAgent::setLoadingBackImage(name); }
