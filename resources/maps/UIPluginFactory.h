#pragma once
// The UI plug-in factory: the UI-side components that the resource services look up on an
// object (the atlas map of an atlas bundle's root, the shader map of the shader map bundle's).
// Declared here, not in ui/: the resource services below the UI layer call it, and the launcher
// hands the factory over at start-up (NoxGameLaucher.Run), so nothing includes upward.
//
// One factory is registered at a time; with none, every lookup answers none. Main thread.
#include <memory>

#include "resources/maps/IAltasMap.h"
#include "resources/maps/IShaderMap.h"

namespace engine {
class GameObject;
}

namespace VelaUI {

class UIPluginFactory {
public:
    virtual ~UIPluginFactory() = default;

    // The object's atlas map or shader map component; null when the object is null or has none.
    virtual IAltasMap* AltasMapOf(engine::GameObject* obj);
    virtual IShaderMap* ShaderMapOf(engine::GameObject* obj);

    // Stores the one factory (replacing one stored before); null forgets it.
    static void Register(std::shared_ptr<UIPluginFactory> factory);
    static UIPluginFactory* Current() { return factory_.get(); }
    // The lookups through the stored factory; null without one.
    static IAltasMap* GetAltasMap(engine::GameObject* obj);
    static IShaderMap* GetShaderMap(engine::GameObject* obj);

private:
    static std::shared_ptr<UIPluginFactory> factory_;
};

}  // namespace VelaUI
