#pragma once
// Turns the drag events on one object into callbacks for Lua screens: begin drag, drag, end
// drag and drop, each with the event. No cooldown, no animation, no report to Lua.
// Main thread, inside the event system's dispatch.
#include <cstdint>
#include <string>

#include "core/base/Delegate.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "ui/EventListener.h"

struct lua_State;

namespace VelaUI {

class DragEventListener : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDropHandler {
public:
    using VoidDelegate = EventListener::VoidDelegate;
    using EventDelegate = EventListener::EventDelegate;
    using DragHandler = Delegate<void(const engine::PointerEventData&)>;

    EventDelegate onDrag, onBeginDrag, onEndDrag, onDrop;
    int64_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    // The object's listener, added when missing, with the three user values stored; a
    // disposed one is enabled again. Null for a null object.
    static DragEventListener* Get(engine::GameObject* go, int64_t intValue = 0, float floatValue = 0,
                                  std::string stringValue = {});
    // Handlers other components subscribe to the drag event beside the scripts' onDrag field:
    // each drag calls onDrag, then these in the order added (one whose owner is destroyed is
    // skipped). A subscriber removes its own handler by the delegate it added (its id).
    void AddDragHandler(const DragHandler& handler) { dragHandlers_.Add(handler); }
    bool RemoveDragHandler(const DragHandler& handler) { return dragHandlers_.RemoveLast(handler); }
    size_t dragHandlerCount() const { return dragHandlers_.size(); }
    // Clears the callbacks (subscribed handlers included) and the user values. Runs again on
    // destroy; idempotent.
    void Dispose();
    bool disposed() const { return disposed_; }

    // Registers the class with Lua: Get, the operations, the fields and the callbacks.
    static void Bind(lua_State* L);

    void OnBeginDrag(engine::PointerEventData& e) override { Raise(onBeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override {
        Raise(onDrag, e);
        dragHandlers_.Invoke(e);
    }
    void OnEndDrag(engine::PointerEventData& e) override { Raise(onEndDrag, e); }
    void OnDrop(engine::PointerEventData& e) override { Raise(onDrop, e); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    template <class T>
    friend T* GetListener(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue);
    static void Raise(const EventDelegate& field, const engine::PointerEventData& e) {
        if (!field) return;
        EventDelegate cb = field;  // the callback may clear the field
        cb(e);
    }
    bool disposed_ = false;
    DelegateList<void(const engine::PointerEventData&)> dragHandlers_;
};

}  // namespace VelaUI
