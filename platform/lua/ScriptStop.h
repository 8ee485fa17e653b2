#pragma once
// Stops a script that is still running once the process-wide quit request
// (engine::QuitRequest) is set: a count hook checks the request every kCheckInstructions
// instructions and raises the Lua error "script stopped: quit requested", which the
// protected call that ran the script logs with its traceback, as any script error. Coroutines
// take the hook over from the thread that creates them.
//
// A script that never returns (a loop waiting for nothing) can thus be ended by a signal or a
// run limit; the code is not told why beyond the message. Native code a script is inside is
// not interrupted; the script stops at its next instruction after it.
#include <lua.hpp>

namespace LuaBind {

class ScriptStop {
public:
    static constexpr int kCheckInstructions = 10000;

    // Installs the hook on the state's main thread. Replaced if a script sets its own hook.
    static void Install(lua_State* L);
};

}  // namespace LuaBind
