#pragma once
// What the runner's scripts print to show a screen's model view at work and what it gave back
// when it closed, as the Lua table RunnerReport:
//   RunnerReport.ModelViewShown(go): whether the object's model view shows its camera's
//     texture in full colour (false without a view);
//   RunnerReport.ModelViewYaw(go): the yaw in degrees of the view's body, nil without a body;
//   RunnerReport.ModelCameras(): "<borrowed> borrowed of <kept>" for the model-camera pool;
//   RunnerReport.PoolCounts(path): "<out> out, <idle> idle" for the object pool of the path,
//     "no pool" without one.
// A diagnostic of the runner, not part of the game's Lua surface. Main thread.
struct lua_State;

namespace RunnerReport {

// Binds the table into every Lua state made from now on.
void Install();
void Bind(lua_State* L);

}  // namespace RunnerReport
