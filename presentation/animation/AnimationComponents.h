#pragma once
// Registers the role animation, sound and material-effect components by type name
// ("AnimatorWidget", "AudioWidget", "FSMWidget", "ActionFrameEvent", "RoleActionFrameEvent",
// "GpuAnimPlayer", "GpuAnimatorWidget", "RoleEffectWidget", "RoleFade", "Appear", "Dissolve"), so
// model prefabs can carry them and lower folders can add them by name. Called once at start-up beside the other component registrations; calling it
// again is harmless.
void RegisterAnimationComponents();
