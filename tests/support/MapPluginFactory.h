/*
 * Lets code that asks a UI plug-in factory for components run in tests without the UI layer. Atlas
 * and shader map requests are forwarded to the static lookups of AltasMap and ShaderMap, and the
 * other requests answer null. The factory holds no state, so one shared instance can serve many
 * tests, and a test that needs one more component derives from it and overrides that getter.
 */
#pragma once
// A UI plug-in factory for tests below the UI layer: hands out the object's atlas and shader
// map components and nothing else.
#include "resources/maps/AltasMap.h"
#include "resources/maps/IUIPluginFactory.h"
#include "resources/maps/ShaderMap.h"

namespace noxtest {

class MapPluginFactory : public VelaCommon::UI::Interface::IUIPluginFactory {
public:
    using IRichTextPlugin = VelaCommon::UI::Interface::IRichTextPlugin;
    using ILoopScrollRect = VelaCommon::UI::Interface::ILoopScrollRect;
    using IAltasMap = VelaCommon::UI::Interface::IAltasMap;
    using IShaderMap = VelaCommon::UI::Interface::IShaderMap;

    // Null here means that the plug-in is not available, so code under test that uses this result
    // must cope with null.
    std::unique_ptr<IRichTextPlugin> GetRichText(engine::GameObject*) override { return nullptr; }
    ILoopScrollRect* GetVSLoopScrollRect(engine::GameObject*) override { return nullptr; }
    ILoopScrollRect* GetHSLoopScrollRect(engine::GameObject*) override { return nullptr; }
    IAltasMap* GetAltasMap(engine::GameObject* obj) override { return AltasMap::GetAltasMap(obj); }
    VelaCommon::Log::Interface::ILog* GetLogPlugin() override { return nullptr; }
    VelaCommon::UI::Interface::IIgnoreRaycast* GetIgnoreRaycast(engine::GameObject*) override { return nullptr; }
    VelaCommon::UI::Interface::ICustomRaycast* GetCustomRaycast(engine::GameObject*) override { return nullptr; }
    VelaCommon::UI::Interface::ICanDragAndClick* GetCanDragAndClick(engine::GameObject*) override { return nullptr; }
    VelaCommon::UI::Interface::IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject*) override { return nullptr; }
    VelaCommon::UI::Interface::ICustomGraphicRaycaster* GetCustomGraphicRaycaster(engine::GameObject*) override {
        return nullptr;
    }
    IShaderMap* GetShaderMap(engine::GameObject* obj) override { return ShaderMap::GetShaderMap(obj); }

    // The one instance tests register.
    static MapPluginFactory* Instance() {
        // Built on the first call and kept until the program ends, so a registered pointer stays
        // valid from one test to the next. A derived factory needs an object of its own, since
        // this one is always the base type.
        static MapPluginFactory factory;
        return &factory;
    }
};

}  // namespace noxtest
