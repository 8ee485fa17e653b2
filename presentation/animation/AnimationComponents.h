#pragma once
// Registers the role animation and sound components by type name ("AnimatorWidget",
// "AudioWidget", "FSMWidget", "ActionFrameEvent", "RoleActionFrameEvent"), so model prefabs can
// carry them. Called once at start-up beside the other component registrations; calling it
// again is harmless.
void RegisterAnimationComponents();
