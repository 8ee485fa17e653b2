#pragma once
// The UI plug-in factory: makes or finds the plug-ins the UI controls and the asset layer use
// on an object. Handed over by the launcher (NoxGameLaucher.Run) and held by UIPluginFactory.
// Every getter answers null for a null object. Main thread.
#include <memory>

#include "core/log/ILog.h"
#include "resources/maps/IAltasMap.h"
#include "resources/maps/ICanDragAndClick.h"
#include "resources/maps/ICustomGraphicRaycaster.h"
#include "resources/maps/ICustomRaycast.h"
#include "resources/maps/IGpuAnimPlayer.h"
#include "resources/maps/IIgnoreRaycast.h"
#include "resources/maps/ILoopScrollRect.h"
#include "resources/maps/IRichTextPlugin.h"
#include "resources/maps/IShaderMap.h"

namespace engine {
class GameObject;
}

namespace VelaCommon::UI::Interface {

class IUIPluginFactory {
public:
    virtual ~IUIPluginFactory() = default;
    // A new rich-text plug-in on obj, owned by the caller.
    virtual std::unique_ptr<IRichTextPlugin> GetRichText(engine::GameObject* obj) = 0;
    // The list component already on obj; none is added.
    virtual ILoopScrollRect* GetVSLoopScrollRect(engine::GameObject* obj) = 0;
    virtual ILoopScrollRect* GetHSLoopScrollRect(engine::GameObject* obj) = 0;
    virtual IAltasMap* GetAltasMap(engine::GameObject* obj) = 0;
    virtual VelaCommon::Log::Interface::ILog* GetLogPlugin() = 0;
    // The raycast components: added to obj when missing.
    virtual IIgnoreRaycast* GetIgnoreRaycast(engine::GameObject* obj) = 0;
    virtual ICustomRaycast* GetCustomRaycast(engine::GameObject* obj) = 0;
    virtual ICanDragAndClick* GetCanDragAndClick(engine::GameObject* obj) = 0;
    virtual IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj) = 0;
    virtual ICustomGraphicRaycaster* GetCustomGraphicRaycaster(engine::GameObject* obj) = 0;
    virtual IShaderMap* GetShaderMap(engine::GameObject* obj) = 0;
};

}  // namespace VelaCommon::UI::Interface
