#pragma once
// The long-press listener that also takes drags on its object (press moves, see LongPressBase).
// Main thread.
#include <cstdint>
#include <string>

#include "ui/LongPressBase.h"

struct lua_State;

namespace VelaUI {

class LongPressEventListener : public LongPressBase, public engine::IDragHandler {
public:
    // The object's listener, added when missing, with the three user values stored; a
    // disposed one is enabled again. Null for a null object.
    static LongPressEventListener* Get(engine::GameObject* go, int64_t intValue = 0, float floatValue = 0,
                                       std::string stringValue = {}) {
        return GetOrAdd<LongPressEventListener>(go, intValue, floatValue, std::move(stringValue));
    }

    // Registers the class with Lua: Get, the operations, the fields and the callbacks.
    static void Bind(lua_State* L);

    void OnDrag(engine::PointerEventData& e) override { PressMove(e); }
};

}  // namespace VelaUI
