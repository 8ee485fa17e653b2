#pragma once
// The one place start-up stages report loading progress to. The game's loading listener
// registers here at start-up; stages below the loading screen (first-run extraction,
// configuration tables) call Progress without knowing who shows it. The first registration
// wins; with no listener a report goes nowhere. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "core/loading/IVelaLoadingListener.h"

class VelaLoadingAgent {
public:
    static constexpr int32_t STATE_NOXFS = 0;     // file system and archive
    static constexpr int32_t STATE_MANIFEST = 1;  // bundle manifest
    static constexpr int32_t STATE_CONFIG = 2;    // configuration tables
    static constexpr int32_t STATE_INITLUA = 3;   // Lua host
    static constexpr int32_t STATE_LUAFILE = 4;   // Lua scripts

    // Stores the listener unless one is stored already (a later registration is ignored).
    static void Register(std::shared_ptr<IVelaLoadingListener> listener);
    static void Progress(int32_t state, float progress, const std::string& tips);
    // Forgets the listener (quit, tests).
    static void Release();

private:
    static std::shared_ptr<IVelaLoadingListener> listener_;
};
