#pragma once
// The map's trigger areas: Parse reads "data/scenearea/<map>.txt" (SceneAreaConfig) and builds,
// under a new "AreaRoot", one trigger box with a SceneAreaListener per entry. Static; main
// thread.
#include <string>

struct SceneAreaConfig;

class SceneAreaHelper {
public:
    static constexpr const char* kRootName = "AreaRoot";

    // Called when the map's scene has loaded. A missing file does nothing; a file that does not
    // map, or a map name that is not one file name, is logged as an error and builds nothing.
    static void Parse(const std::string& name);
    // Builds the areas of a read file: the old "AreaRoot" is destroyed, a new one made at
    // (posX, posY, posZ); each entry becomes an object "area" on "TransparentFX" with its
    // listener, a trigger box of (length, hight, width) and a rigid body without gravity.
    static void Build(const SceneAreaConfig& config);
};
