#include "ui/UIComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "ui/CanDragAndClick.h"
#include "ui/CustomGraphicRaycaster.h"
#include "ui/CustomRaycast.h"
#include "ui/IgnoreRaycast.h"
#include "ui/UICanvas.h"
#include "ui/UICanvasScaler.h"
#include "ui/VelaRichText.h"

namespace VelaUI {

void RegisterUIComponents() {
    engine::ComponentRegistry::Register<VelaRichText>("VelaRichText");
    engine::ComponentRegistry::Register<UICanvas>("UICanvas");
    engine::ComponentRegistry::Register<UICanvasScaler>("UICanvasScaler");
    engine::ComponentRegistry::Register<CustomGraphicRaycaster>("CustomGraphicRaycaster");
    engine::ComponentRegistry::Register<CustomRaycast>("CustomRaycast");
    engine::ComponentRegistry::Register<IgnoreRaycast>("IgnoreRaycast");
    engine::ComponentRegistry::Register<CanDragAndClick>("CanDragAndClick");
}

}  // namespace VelaUI
