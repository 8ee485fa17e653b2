#pragma once
// Names of the teleporter named events.
#include <string>

class TeleporterCmd {
public:
    static inline const std::string Teleporter_Touch = "Teleporter_Touch";
    static inline const std::string Teleporter_Update = "Teleporter_Update";
};
