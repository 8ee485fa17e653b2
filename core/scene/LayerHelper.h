#pragma once
// The numbers of the game's twenty named layers, setting the layer of an object tree, and
// the layer pairs whose physics contacts are switched off at start-up. Main thread.
//
// The numbers are looked up by name once, on first use (after GameLayers::Install), and are
// -1 for a name the table lacks.
#include <cstdint>

namespace engine {
class GameObject;
}

class LayerHelper {
public:
    static int32_t Default();
    static int32_t TransparentFX();
    static int32_t Role();
    static int32_t MainRole();
    static int32_t UI();
    static int32_t Ground();
    static int32_t GroundMask();
    static int32_t BlockCameraMask();
    static int32_t BlockWallMask();
    static int32_t Teleporter();
    static int32_t Drop();
    static int32_t Title();
    static int32_t Npc();
    static int32_t Trap();
    static int32_t CGRole();
    static int32_t OcclusionMask();
    static int32_t SceneEffectMask();
    static int32_t AirWallMask();
    static int32_t TransparentFXNpc();
    static int32_t NoMainCamera();

    // Sets the layer of the object and of every descendant, except objects on the layers named
    // "TransparentFX" or "Title", which keep theirs (their children are still visited). A null
    // object is ignored.
    static void SetLayerRecursively(engine::GameObject* object, int32_t layer);
    // Marks the layer pairs that must never touch as not colliding in the current engine's
    // physics; other pairs keep their setting. Calling it again changes nothing.
    static void InitPhysicsManager();
};
