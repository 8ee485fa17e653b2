#pragma once
// The static holder of the one UI plug-in factory. Declared here, not in ui/: the asset layer
// below the UI layer looks atlas and shader maps up through it, and the launcher hands the
// factory over at start-up (NoxGameLaucher.Run), so nothing includes upward.
//
// The factory is not owned: it lives for the process (NoxUIPluginFactory::Instance) or, in
// tests, for the test. With none held every getter answers null. Main thread.
#include <memory>

#include "resources/maps/IUIPluginFactory.h"

namespace VelaUI {

class UIPluginFactory {
public:
    using IUIPluginFactory = VelaCommon::UI::Interface::IUIPluginFactory;

    // Stores the factory (replacing one stored before); null forgets it.
    static void Register(IUIPluginFactory* factory) { _uiPluginFactory = factory; }
    static IUIPluginFactory* Current() { return _uiPluginFactory; }

    // The factory's answer for obj; null without a factory or for a null object.
    static std::unique_ptr<VelaCommon::UI::Interface::IRichTextPlugin> GetRichText(engine::GameObject* obj);
    static VelaCommon::UI::Interface::ILoopScrollRect* GetVSLoopScrollRect(engine::GameObject* obj);
    static VelaCommon::UI::Interface::ILoopScrollRect* GetHSLoopScrollRect(engine::GameObject* obj);
    static VelaCommon::UI::Interface::IAltasMap* GetAltasMap(engine::GameObject* obj);
    static VelaCommon::UI::Interface::IIgnoreRaycast* GetIgnoreRaycast(engine::GameObject* obj);
    static VelaCommon::UI::Interface::ICustomRaycast* GetCustomRaycast(engine::GameObject* obj);
    static VelaCommon::UI::Interface::ICanDragAndClick* GetCanDragAndClick(engine::GameObject* obj);
    static VelaCommon::UI::Interface::IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj);
    static VelaCommon::UI::Interface::ICustomGraphicRaycaster* GetCustomGraphicRaycaster(engine::GameObject* obj);
    static VelaCommon::UI::Interface::IShaderMap* GetShaderMap(engine::GameObject* obj);

private:
    static inline IUIPluginFactory* _uiPluginFactory = nullptr;
};

}  // namespace VelaUI
