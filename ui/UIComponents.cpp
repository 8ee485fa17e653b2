/*
 * Fills the engine's component registry with the UI control types, pairing each C++ class with the
 * text name under which a prefab refers to it. It keeps no state of its own and only has an effect
 * on prefabs built after it has run.
 */
#include "ui/UIComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "ui/CanDragAndClick.h"
#include "ui/CustomGraphicRaycaster.h"
#include "ui/CustomRaycast.h"
#include "ui/IgnoreRaycast.h"
#include "ui/UICanvas.h"
#include "ui/UICanvasScaler.h"
#include "ui/VelaButton.h"
#include "ui/VelaInputText.h"
#include "ui/VelaLayoutElement.h"
#include "ui/VelaLocalize.h"
#include "ui/VelaRichText.h"
#include "ui/VelaScrollRect.h"
#include "ui/VelaScrollbar.h"
#include "ui/VelaSlider.h"
#include "ui/VelaText.h"
#include "ui/VelaToggle.h"

namespace VelaUI {

// The strings are data shared with the prefabs: renaming a class here leaves its string as it is,
// or existing prefabs no longer find the type. The names carry no namespace, so they must stay
// distinct among themselves. A new control needs its include and a row here.
void RegisterUIComponents() {
    engine::ComponentRegistry::Register<VelaRichText>("VelaRichText");
    engine::ComponentRegistry::Register<UICanvas>("UICanvas");
    engine::ComponentRegistry::Register<UICanvasScaler>("UICanvasScaler");
    engine::ComponentRegistry::Register<CustomGraphicRaycaster>("CustomGraphicRaycaster");
    engine::ComponentRegistry::Register<CustomRaycast>("CustomRaycast");
    engine::ComponentRegistry::Register<IgnoreRaycast>("IgnoreRaycast");
    engine::ComponentRegistry::Register<CanDragAndClick>("CanDragAndClick");
    engine::ComponentRegistry::Register<VelaButton>("VelaButton");
    engine::ComponentRegistry::Register<VelaToggle>("VelaToggle");
    engine::ComponentRegistry::Register<VelaInputText>("VelaInputText");
    engine::ComponentRegistry::Register<VelaText>("VelaText");
    engine::ComponentRegistry::Register<VelaLayoutElement>("VelaLayoutElement");
    engine::ComponentRegistry::Register<VelaScrollbar>("VelaScrollbar");
    engine::ComponentRegistry::Register<VelaScrollRect>("VelaScrollRect");
    engine::ComponentRegistry::Register<VelaSlider>("VelaSlider");
    engine::ComponentRegistry::Register<VelaLocalize>("VelaLocalize");
}

}  // namespace VelaUI
