#pragma once
// The hand-over from the launcher to the game side. Static; exported to Lua as
// "NoxGameLaucher" (Restart). Main thread.
#include <lua.hpp>

namespace engine {
class GameObject;
}
namespace VelaCommon::UI::Interface {
class IUIPluginFactory;
}

class NoxGameLaucher {
public:
    // Stores the UI plug-in factory, not owned: it lives for the process (and registers it as
    // the one the resource and UI services ask; null: none); then, when the object exists, attaches a new AppMain to
    // it (which starts the game side). With no object, or while an AppMain exists (the one
    // instance is kept), only the factory is stored.
    static void Run(engine::GameObject* object, VelaCommon::UI::Interface::IUIPluginFactory* factory);
    // Asks the engine to quit (which runs the quit chain) when AppMain exists; else nothing.
    static void Restart();

    // The factory Run stored.
    static VelaCommon::UI::Interface::IUIPluginFactory* UIFactory();

    static void Bind(lua_State* L);
};
