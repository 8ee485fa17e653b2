#pragma once
// Tag and layer names the scenes use. The main camera is found by the object name in MainCamera and carries it as its tag.
#include <string>

class GameTagLayers {
public:
    static inline const std::string RoleLayer = "Role";
    static inline const std::string GroundLayer = "Ground";
    static inline const std::string GroundMaskLayer = "GroundMask";
    static inline const std::string MainCamera = "MainCamera";
    static inline const std::string MainUITag = "MainUI";
    static inline const std::string MapModelTag = "MapModel";
    static inline const std::string MainPlayerTag = "MainPlayer";
    static inline const std::string MapNavTag = "MapNav";
    static inline const std::string MapEffectTag = "MapEffect";
    static inline const std::string MapTriggerTag = "MapTrigger";
    static inline const std::string lightTag = "light";
    static inline const std::string lightcameraTag = "lightcamera";
    static inline const std::string DoNotExportTag = "DoNotExport";
    static inline const std::string StorycameraTag = "StoryCamera";
    static inline const std::string NavmeshTag = "Navmesh";
    static inline const std::string CreateRoleTag = "CreateRoleTag";
};
