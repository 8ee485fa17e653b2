#pragma once
// What the Lua scripts call to drive the loading screen; each operation forwards to
// LoadingAgent (or, for InitLuaStateRefresh, to the start-up listener as its last stage, so
// the scripts fill the last fifth of the start-up bar). All static; main thread.
#include <string>

class LoadingExtend {
public:
    static bool IsActive();
    static void ShowLoading(bool isActive);
    static void RefreshLoading(float p, const std::string& tips = "");
    static void ShowCloudImg(bool isShow);
    static void InitLuaStateRefresh(float p, const std::string& tips = "");
    static void setLoadingTip(const std::string& tips);
    static void setLoadingBackImg(const std::string& name);
};
