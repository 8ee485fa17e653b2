#pragma once
// The long-press listener that takes no drag events, so a drag that starts on its object goes
// to the scroll container above it (see LongPressBase). Main thread.
#include <cstdint>
#include <string>

#include "ui/LongPressBase.h"

struct lua_State;

namespace VelaUI {

class LongJustPressEventListener : public LongPressBase {
public:
    // The object's listener, added when missing, with the three user values stored; a
    // disposed one is enabled again. Null for a null object.
    static LongJustPressEventListener* Get(engine::GameObject* go, int64_t intValue = 0, float floatValue = 0,
                                           std::string stringValue = {}) {
        return GetOrAdd<LongJustPressEventListener>(go, intValue, floatValue, std::move(stringValue));
    }

    // Registers the class with Lua: Get, the operations, the fields and the callbacks.
    static void Bind(lua_State* L);
};

}  // namespace VelaUI
