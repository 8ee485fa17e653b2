#pragma once
// The hand-over from the launcher to the game side. Static; exported to Lua as
// "NoxGameLaucher" (Restart). Main thread.
#include <memory>

#include <lua.hpp>

namespace engine {
class GameObject;
}
namespace VelaUI {
class UIPluginFactory;
}

class NoxGameLaucher {
public:
    // Stores the UI plug-in factory (and registers it as the one the resource and UI services
    // ask; null: none); then, when the object exists, attaches a new AppMain to
    // it (which starts the game side). With no object, or while an AppMain exists (the one
    // instance is kept), only the factory is stored.
    static void Run(engine::GameObject* object, std::shared_ptr<VelaUI::UIPluginFactory> factory);
    // Asks the engine to quit (which runs the quit chain) when AppMain exists; else nothing.
    static void Restart();

    // The factory Run stored.
    static const std::shared_ptr<VelaUI::UIPluginFactory>& UIFactory();

    static void Bind(lua_State* L);
};
