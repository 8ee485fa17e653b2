/*
 * String constants for touch, touch-exit and update events, matched by their text in an event
 * table.
 */
#pragma once
// Names of the touched-entity named events.
#include <string>

class TouchEntityCmd {
public:
    static inline const std::string Touch_Entity_Touch = "Touch_Entity_Touch";
    static inline const std::string Touch_Entity_TouchExit = "Touch_Entity_TouchExit";
    static inline const std::string Touch_Entity_Update = "Touch_Entity_Update";
};
