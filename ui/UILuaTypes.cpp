/*
 * Gathers the Lua registrations of the UI framework into one call, so a Lua state receives them
 * together. Each row works on the state passed in, so a second state needs its own call.
 */
#include "ui/UILuaTypes.h"

#include "ui/BasicControlsBinding.h"
#include "ui/DragEventListener.h"
#include "ui/EventListener.h"
#include "ui/GridsBinding.h"
#include "ui/ImageControlsBinding.h"
#include "ui/LongJustPressEventListener.h"
#include "ui/LongPressEventListener.h"
#include "ui/UICanvas.h"
#include "ui/UICanvasScaler.h"
#include "ui/VelaRichText.h"
#include "ui/VelaVideoPlayer.h"
#include "ui/modelview/VelaModelView.h"
#include "ui/raycast/VelaCanDragAndClick.h"
#include "ui/raycast/VelaIgnoreRaycast.h"
#include "ui/scroll/LimitScrollControl.h"
#include "ui/scroll/SortScrollControl.h"
#include "ui/scroll/VelaLoopScrollRect.h"

namespace VelaUI {

void BindUILuaTypes(lua_State* L) {
    EventListener::Bind(L);
    DragEventListener::Bind(L);
    LongPressEventListener::Bind(L);
    LongJustPressEventListener::Bind(L);
    BindImageControls(L);
    BindBasicControls(L);
    BindGrids(L);
    VelaRichText::Bind(L);
    UICanvas::Bind(L);
    UICanvasScaler::Bind(L);
    // These two are listed apart from the CanDragAndClick and IgnoreRaycast that
    // RegisterUIComponents registers for prefabs; a change to one list does not reach the other.
    Raycast::VelaCanDragAndClick::Bind(L);
    Raycast::VelaIgnoreRaycast::Bind(L);
    VelaLoopScrollRect::Bind(L);
    LimitScrollControl::Bind(L);
    SortScrollControl::Bind(L);
    VelaVideoPlayer::Bind(L);
    VelaModelView::Bind(L);
}

}  // namespace VelaUI
