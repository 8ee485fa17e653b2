/*
 * String constants that serve as event names; a TriggerEvent table looks handlers up by the text,
 * so a listener and a dispatcher meet only when their texts are equal.
 */
#pragma once
// Names of the application-wide named events. "Lua_Protocol" carries network messages to Lua.
#include <string>

class AppCmd {
public:
    static inline const std::string App_LoginSceneLoadComplete = "App_LoginSceneLoadComplete";
    static inline const std::string App_GameLeveLoadingComplete = "App_GameLeveLoadingComplete";
    // The text has no "App_" prefix, unlike the constant's name.
    static inline const std::string App_Loading_Progress = "Loading_Progress";
    // A different event from LoadingCmd::Loading_Close, whose text is "Loading_onClose"; a
    // listener on one does not hear the other.
    static inline const std::string Loading_Close = "Loading_Close";
    static inline const std::string LoginUI_Close = "LoginUI_Close";
    static inline const std::string App_onCreateMainPlayer = "App_onCreateMainPlayer";
    static inline const std::string App_onCreateMainPlayerComplete = "App_onCreateMainPlayerComplete";
    static inline const std::string App_LanguageChange = "App_LanguageChange";
    static inline const std::string Lua_Protocol = "Lua_Protocol";
    static inline const std::string App_LinkAction = "App_LinkAction";
    static inline const std::string Role_Mount = "Role_Mount";
    static inline const std::string Role_DisMount = "Role_DisMount";
    static inline const std::string SelectTarget = "SelectTarget";
};
