/*
 * Forwards each request to the registered factory after testing both the factory and the object.
 * One macro generates the getters that return raw pointers; GetRichText is written out because it
 * returns a unique_ptr.
 */
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI {

using namespace VelaCommon::UI::Interface;

// Getter names both the function defined here and the one called on the factory, so the two must
// match.
#define NOX_UI_FORWARD(Type, Getter)                                        \
    Type* UIPluginFactory::Getter(engine::GameObject* obj) {                \
        return _uiPluginFactory && obj ? _uiPluginFactory->Getter(obj) : nullptr; \
    }

NOX_UI_FORWARD(ILoopScrollRect, GetVSLoopScrollRect)
NOX_UI_FORWARD(ILoopScrollRect, GetHSLoopScrollRect)
NOX_UI_FORWARD(IAltasMap, GetAltasMap)
NOX_UI_FORWARD(IIgnoreRaycast, GetIgnoreRaycast)
NOX_UI_FORWARD(ICustomRaycast, GetCustomRaycast)
NOX_UI_FORWARD(ICanDragAndClick, GetCanDragAndClick)
NOX_UI_FORWARD(IGpuAnimPlayer, GetGpuAnimPlayer)
NOX_UI_FORWARD(ICustomGraphicRaycaster, GetCustomGraphicRaycaster)
NOX_UI_FORWARD(IShaderMap, GetShaderMap)

#undef NOX_UI_FORWARD

std::unique_ptr<IRichTextPlugin> UIPluginFactory::GetRichText(engine::GameObject* obj) {
    return _uiPluginFactory && obj ? _uiPluginFactory->GetRichText(obj) : nullptr;
}

}  // namespace VelaUI
