#pragma once
// The game's UI plug-in factory, handed to the UI framework by the launcher's hand-over
// (NoxGameLaucher.Run). It finds the atlas, shader and GPU-animation components on an object
// and adds the raycast components when missing; it wraps hypertext labels and recycling lists
// in the rich-text and loop-grid plug-ins. Lives for the process. Main thread.
#include "resources/maps/IUIPluginFactory.h"

namespace Ext::UI {

class NoxUIPluginFactory : public VelaCommon::UI::Interface::IUIPluginFactory {
public:
    using IRichTextPlugin = VelaCommon::UI::Interface::IRichTextPlugin;
    using ILoopScrollRect = VelaCommon::UI::Interface::ILoopScrollRect;
    using IAltasMap = VelaCommon::UI::Interface::IAltasMap;
    using IShaderMap = VelaCommon::UI::Interface::IShaderMap;
    using IIgnoreRaycast = VelaCommon::UI::Interface::IIgnoreRaycast;
    using ICustomRaycast = VelaCommon::UI::Interface::ICustomRaycast;
    using ICanDragAndClick = VelaCommon::UI::Interface::ICanDragAndClick;
    using IGpuAnimPlayer = VelaCommon::UI::Interface::IGpuAnimPlayer;
    using ICustomGraphicRaycaster = VelaCommon::UI::Interface::ICustomGraphicRaycaster;

    // The one instance, made on first use.
    static NoxUIPluginFactory* Instance();

    // A new rich-text plug-in initialised on obj (uninitialised for a null object or one
    // without a hypertext label).
    std::unique_ptr<IRichTextPlugin> GetRichText(engine::GameObject* obj) override;
    // The plug-in over the vertical (horizontal) recycling list already on obj; null when
    // there is none. No list is added.
    ILoopScrollRect* GetVSLoopScrollRect(engine::GameObject* obj) override;
    ILoopScrollRect* GetHSLoopScrollRect(engine::GameObject* obj) override;
    IAltasMap* GetAltasMap(engine::GameObject* obj) override;
    // None: the game logs through its own back end.
    VelaCommon::Log::Interface::ILog* GetLogPlugin() override { return nullptr; }
    IIgnoreRaycast* GetIgnoreRaycast(engine::GameObject* obj) override;
    ICustomRaycast* GetCustomRaycast(engine::GameObject* obj) override;
    ICanDragAndClick* GetCanDragAndClick(engine::GameObject* obj) override;
    IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj) override;
    ICustomGraphicRaycaster* GetCustomGraphicRaycaster(engine::GameObject* obj) override;
    IShaderMap* GetShaderMap(engine::GameObject* obj) override;
};

}  // namespace Ext::UI
