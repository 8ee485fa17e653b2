#pragma once
// The Lua-facing recycling list: a thin wrapper over the loop-scroll plug-in the UI plug-in
// factory hands out for a scene object (VelaLoopVScrollRect for a vertical list,
// VelaLoopHScrollRect for a horizontal one). It relays the plug-in's cell creation and cell
// render calls to two callbacks and forwards a plain operation set to the plug-in.
//
// Without a plug-in (creation failed, or after Release) the operations do nothing, IsEnd and
// IsFullFill answer false, and one warning is logged per component. After Release the relays
// the plug-in may still hold reach nothing. The component does not release the plug-in when its
// object is destroyed: the owner calls Dispose. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/scene/Component.h"
#include "resources/maps/ILoopScrollRect.h"

struct lua_State;

namespace VelaUI {

class VelaLoopScrollRect : public engine::Component {
public:
    // item: the cell object the plug-in made; id: its instance id, by which renders name it.
    using OnLoopRectInstanceItem = std::function<void(engine::GameObject* item, int32_t id)>;
    // id: the cell's instance id; index: the data index it must show.
    using OnLoopRectRender = std::function<void(int32_t id, int32_t index)>;

    // Stores both callbacks (either may be empty: its calls are then dropped) and registers
    // the two relays with the plug-in.
    void Initilize(OnLoopRectInstanceItem onInstance, OnLoopRectRender onRender);
    // Whether the last data item is among the cells.
    bool IsEnd();
    bool IsFullFill();
    void MoveTop();
    void MoveEnd();
    void Scroll(int32_t index);
    void UpdateItemCount(int32_t count);
    void Refresh(bool isForce);
    void Fill(int32_t startIndex);
    void Clear();
    // 0 unrestricted, 1 elastic, 2 clamped.
    void SetMovementType(int32_t type);
    // Clears the callbacks, takes the relays off the plug-in, releases it and forgets it.
    void Release();
    void Dispose() { Release(); }

    VelaCommon::UI::Interface::ILoopScrollRect* plugin() const;

    // Registers "VelaUI.VelaLoopScrollRect", "VelaUI.VelaLoopHScrollRect" and
    // "VelaUI.VelaLoopVScrollRect".
    static void Bind(lua_State* L);

protected:
    // Gets or adds a T on root, asks the factory for the plug-in (vertical or horizontal) and
    // initialises it. Null, with "Not Found ScroolRect" logged, when there is none; the added
    // component stays.
    template <class T>
    static T* CreateOn(engine::GameObject* root, bool vertical);

private:
    // The held plug-in, or null with one warning per component.
    VelaCommon::UI::Interface::ILoopScrollRect* Held();
    void Hold(VelaCommon::UI::Interface::ILoopScrollRect* plugin);

    VelaCommon::UI::Interface::ILoopScrollRect* loopScrollRect_ = nullptr;  // _loopScrollRect
    // Set when the plug-in is a scene object: the plug-in counts as gone once it is destroyed.
    engine::Ref<engine::Object> pluginLife_;
    bool pluginIsObject_ = false;
    // Shared with the relays, so that clearing them here silences relays the plug-in still holds.
    std::shared_ptr<OnLoopRectInstanceItem> onInstanceFunc_ = std::make_shared<OnLoopRectInstanceItem>();  // _onInstanceFunc
    std::shared_ptr<OnLoopRectRender> onRenderFunc_ = std::make_shared<OnLoopRectRender>();                // _onRenderFunc
    bool warned_ = false;
};

class VelaLoopHScrollRect : public VelaLoopScrollRect {
public:
    static VelaLoopHScrollRect* Create(engine::GameObject* root);
};

class VelaLoopVScrollRect : public VelaLoopScrollRect {
public:
    static VelaLoopVScrollRect* Create(engine::GameObject* root);
};

}  // namespace VelaUI
