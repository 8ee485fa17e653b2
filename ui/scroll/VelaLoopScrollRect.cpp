/*
 * Wraps a loop-scroll plug-in obtained from UIPluginFactory and passes list operations on to it.
 * CreateOn fetches and initialises the plug-in and Hold remembers it; Initilize must follow, since
 * only there are the two relays registered. The operations reach the plug-in through Held, which
 * checks that it still exists and warns once if not. The callbacks live in shared slots owned
 * jointly by the component and the relays, so Release can silence a relay by emptying its slot.
 */
#include "ui/scroll/VelaLoopScrollRect.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI {

using VelaCommon::UI::Interface::ILoopScrollRect;

template <class T>
T* VelaLoopScrollRect::CreateOn(engine::GameObject* root, bool vertical) {
    if (!root) {
        engine::Debug::LogError("Not Found ScroolRect");
        return nullptr;
    }
    T* c = root->GetComponent<T>();
    if (!c) c = root->AddComponent<T>();
    // The plug-in is fetched anew on each call, even when the component already existed. If none
    // is found, Hold is skipped and the component keeps whatever it held before.
    ILoopScrollRect* plugin = vertical ? UIPluginFactory::GetVSLoopScrollRect(root) : UIPluginFactory::GetHSLoopScrollRect(root);
    if (!plugin) {
        engine::Debug::LogError("Not Found ScroolRect");
        return nullptr;
    }
    plugin->InitLoopRect();
    c->Hold(plugin);
    return c;
}

VelaLoopHScrollRect* VelaLoopHScrollRect::Create(engine::GameObject* root) { return CreateOn<VelaLoopHScrollRect>(root, false); }

VelaLoopVScrollRect* VelaLoopVScrollRect::Create(engine::GameObject* root) { return CreateOn<VelaLoopVScrollRect>(root, true); }

void VelaLoopScrollRect::Hold(ILoopScrollRect* plugin) {
    loopScrollRect_ = plugin;
    // ILoopScrollRect is a plain interface, so the cast asks at run time whether the
    // implementation is also an engine object. If it is, its destruction can be tracked through
    // pluginLife_.
    auto* object = dynamic_cast<engine::Object*>(plugin);
    pluginIsObject_ = object != nullptr;
    pluginLife_ = engine::Ref<engine::Object>(object);
    // Taking a plug-in re-arms the warning, so losing this one is reported again.
    warned_ = false;
}

ILoopScrollRect* VelaLoopScrollRect::plugin() const {
    if (!loopScrollRect_) return nullptr;
    // The raw pointer would dangle once the engine destroys the plug-in, so an empty pluginLife_
    // counts as no plug-in. For one that is not an engine object there is nothing to watch, and
    // the pointer is used until Release clears it.
    if (pluginIsObject_ && !pluginLife_.get()) return nullptr;
    return loopScrollRect_;
}

ILoopScrollRect* VelaLoopScrollRect::Held() {
    ILoopScrollRect* p = plugin();
    if (!p && !warned_) {
        warned_ = true;
        engine::Debug::LogWarning("VelaLoopScrollRect on " + name() + " has no loop scroll plug-in; the call does nothing");
    }
    return p;
}

// The functions are written into the existing slots, not into new ones. A second call therefore
// also redirects relays registered earlier, and the callbacks are kept even when there is no
// plug-in to register with.
void VelaLoopScrollRect::Initilize(OnLoopRectInstanceItem onInstance, OnLoopRectRender onRender) {
    *onInstanceFunc_ = std::move(onInstance);
    *onRenderFunc_ = std::move(onRender);
    ILoopScrollRect* p = Held();
    if (!p) return;
    // The relay captures the shared slot and not the component, so the plug-in can still call it
    // after the component is gone.
    p->SetInstanceFunc([f = onInstanceFunc_](engine::GameObject* item, int32_t id) {
        if (*f) {
            OnLoopRectInstanceItem call = *f;  // the callback may release the control
            call(item, id);
        }
    });
    p->SetRenderFunc([f = onRenderFunc_](int32_t id, int32_t index) {
        if (*f) {
            // Copied for the same reason as in the instance relay: Release may empty the slot
            // during the call.
            OnLoopRectRender call = *f;
            call(id, index);
        }
    });
}

bool VelaLoopScrollRect::IsEnd() {
    ILoopScrollRect* p = Held();
    // With 20 items, an end of 20 answers true and 19 false. An empty list, 0 against 0, also
    // counts as being at its end.
    return p && p->GetItemTypeEnd() >= p->GetTotalCount();
}

bool VelaLoopScrollRect::IsFullFill() {
    ILoopScrollRect* p = Held();
    return p && p->IsFullFill();
}

void VelaLoopScrollRect::MoveTop() {
    if (ILoopScrollRect* p = Held()) p->GotoTop();
}

void VelaLoopScrollRect::MoveEnd() {
    if (ILoopScrollRect* p = Held()) p->GotoBottom();
}

void VelaLoopScrollRect::Scroll(int32_t index) {
    if (ILoopScrollRect* p = Held()) p->GotoIndex(index);
}

void VelaLoopScrollRect::UpdateItemCount(int32_t count) {
    if (ILoopScrollRect* p = Held()) p->SetItemCount(count);
}

void VelaLoopScrollRect::Refresh(bool isForce) {
    if (ILoopScrollRect* p = Held()) p->RefreshLoopRect(isForce);
}

void VelaLoopScrollRect::Fill(int32_t startIndex) {
    if (ILoopScrollRect* p = Held()) p->ReFill(startIndex);
}

void VelaLoopScrollRect::Clear() {
    if (ILoopScrollRect* p = Held()) p->ClearLoopRect();
}

void VelaLoopScrollRect::SetMovementType(int32_t type) {
    if (ILoopScrollRect* p = Held()) p->SetMovementType(type);
}

// Uses plugin() instead of Held(), so releasing without a plug-in, or releasing twice, logs no
// warning. The slots are emptied but stay allocated, because Initilize writes through them without
// a null check.
void VelaLoopScrollRect::Release() {
    // Clearing the shared slots silences relays that outlive this call.
    *onInstanceFunc_ = nullptr;
    *onRenderFunc_ = nullptr;
    if (ILoopScrollRect* p = plugin()) {
        // The relays come off before ReleaseLoopRect, so tearing down the cells cannot call back
        // through them.
        p->SetInstanceFunc(nullptr);
        p->SetRenderFunc(nullptr);
        p->ReleaseLoopRect();
    }
    loopScrollRect_ = nullptr;
    pluginLife_.Reset();
    pluginIsObject_ = false;
}

namespace {
// Registers the same operations for whichever wrapper class is passed, with lambdas that take that
// exact type. An operation added here appears on all three Lua classes.
template <class T>
void BindOps(LuaBind::ClassBuilder<T>& b) {
    using Fn = std::optional<LuaBind::FunctionRef>;
    b.Method("Initilize",
             [](T& t, Fn onInstance, Fn onRender) {
                 VelaLoopScrollRect::OnLoopRectInstanceItem i;
                 VelaLoopScrollRect::OnLoopRectRender r;
                 // An absent or dead function leaves the callback empty, and the relay then skips
                 // it.
                 if (onInstance && onInstance->IsAlive())
                     i = [f = *onInstance](engine::GameObject* item, int32_t id) { f.Call(engine::Ref<engine::GameObject>(item), id); };
                 if (onRender && onRender->IsAlive()) r = [f = *onRender](int32_t id, int32_t index) { f.Call(id, index); };
                 t.Initilize(std::move(i), std::move(r));
             })
        .Method("IsEnd", [](T& t) { return t.IsEnd(); })
        .Method("IsFullFill", [](T& t) { return t.IsFullFill(); })
        .Method("MoveTop", [](T& t) { t.MoveTop(); })
        .Method("MoveEnd", [](T& t) { t.MoveEnd(); })
        .Method("Scroll", [](T& t, int32_t index) { t.Scroll(index); })
        .Method("UpdateItemCount", [](T& t, int32_t count) { t.UpdateItemCount(count); })
        .Method("Refresh", [](T& t, bool isForce) { t.Refresh(isForce); })
        .Method("Fill", [](T& t, int32_t startIndex) { t.Fill(startIndex); })
        .Method("Clear", [](T& t) { t.Clear(); })
        .Method("SetMovementType", [](T& t, int32_t type) { t.SetMovementType(type); })
        .Method("Dispose", [](T& t) { t.Dispose(); });
}
}  // namespace

// Only the horizontal and vertical classes get Create; the base class is registered with the
// operations alone. The result is wrapped in a Ref, so a script's handle does not dangle when the
// component is destroyed.
void VelaLoopScrollRect::Bind(lua_State* L) {
    LuaBind::ClassBuilder<VelaLoopScrollRect> base(L, "VelaUI.VelaLoopScrollRect");
    BindOps(base);
    LuaBind::ClassBuilder<VelaLoopHScrollRect> h(L, "VelaUI.VelaLoopHScrollRect");
    h.Static("Create", [](engine::GameObject* root) { return engine::Ref<VelaLoopHScrollRect>(VelaLoopHScrollRect::Create(root)); });
    BindOps(h);
    LuaBind::ClassBuilder<VelaLoopVScrollRect> v(L, "VelaUI.VelaLoopVScrollRect");
    v.Static("Create", [](engine::GameObject* root) { return engine::Ref<VelaLoopVScrollRect>(VelaLoopVScrollRect::Create(root)); });
    BindOps(v);
}

}  // namespace VelaUI
