#pragma once
// The launcher's simulated progress is the game's: the same steps (ceil(seconds / frame time)
// + 1, one frame of waiting first, one step for a frame time of 0), run on the component it
// is given (the launcher's) and silenced by Dispose.
#include "core/loading/LoadingSimulation.h"

namespace VelaLauncher::Loading {

using LoadingSimulation = ::LoadingSimulation;

}  // namespace VelaLauncher::Loading
