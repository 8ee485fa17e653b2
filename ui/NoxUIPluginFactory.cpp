/*
 * Hands out UI plug-ins for a given object by delegating each request to the class concerned. The
 * factory holds no data, so results depend on the object alone. GetRichText gives the caller a
 * plug-in to own; the other getters return plain pointers that the caller must not delete.
 */
#include "ui/NoxUIPluginFactory.h"

#include "presentation/GpuAnimPlayer.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"
#include "ui/CanDragAndClick.h"
#include "ui/CustomGraphicRaycaster.h"
#include "ui/CustomRaycast.h"
#include "ui/IgnoreRaycast.h"
#include "ui/NoxLoopGridPlugin.h"
#include "ui/NoxRichTextPlugin.h"

namespace Ext::UI {

// A function-local static is built once, on the first call, and keeps the same address afterwards.
NoxUIPluginFactory* NoxUIPluginFactory::Instance() {
    static NoxUIPluginFactory instance;
    return &instance;
}

// Each call makes a separate plug-in with its own click listener, even for the same object, and
// the result is never null. Destroying it removes that listener.
std::unique_ptr<NoxUIPluginFactory::IRichTextPlugin> NoxUIPluginFactory::GetRichText(engine::GameObject* obj) {
    auto plugin = std::make_unique<RichText::NoxRichTextPlugin>();
    plugin->Init(obj);
    return plugin;
}

// Repeated calls return the same plug-in while its list lives. Only the flag differs from
// GetHSLoopScrollRect.
NoxUIPluginFactory::ILoopScrollRect* NoxUIPluginFactory::GetVSLoopScrollRect(engine::GameObject* obj) {
    return LoopGrid::NoxLoopGridPlugin::Get(obj, true);
}

NoxUIPluginFactory::ILoopScrollRect* NoxUIPluginFactory::GetHSLoopScrollRect(engine::GameObject* obj) {
    return LoopGrid::NoxLoopGridPlugin::Get(obj, false);
}

NoxUIPluginFactory::IAltasMap* NoxUIPluginFactory::GetAltasMap(engine::GameObject* obj) { return AltasMap::GetAltasMap(obj); }

NoxUIPluginFactory::IIgnoreRaycast* NoxUIPluginFactory::GetIgnoreRaycast(engine::GameObject* obj) {
    return VelaUI::IgnoreRaycast::Get(obj);
}

NoxUIPluginFactory::ICustomRaycast* NoxUIPluginFactory::GetCustomRaycast(engine::GameObject* obj) {
    return VelaUI::CustomRaycast::Get(obj);
}

NoxUIPluginFactory::ICanDragAndClick* NoxUIPluginFactory::GetCanDragAndClick(engine::GameObject* obj) {
    return VelaUI::CanDragAndClick::Get(obj);
}

NoxUIPluginFactory::IGpuAnimPlayer* NoxUIPluginFactory::GetGpuAnimPlayer(engine::GameObject* obj) {
    return GpuAnimPlayer::GetGpuAnimPlayer(obj);
}

NoxUIPluginFactory::ICustomGraphicRaycaster* NoxUIPluginFactory::GetCustomGraphicRaycaster(engine::GameObject* obj) {
    return VelaUI::CustomGraphicRaycaster::Get(obj);
}

// Passes obj on without a null check of its own, as the other getters here do.
NoxUIPluginFactory::IShaderMap* NoxUIPluginFactory::GetShaderMap(engine::GameObject* obj) {
    return ShaderMap::GetShaderMap(obj);
}

}  // namespace Ext::UI
