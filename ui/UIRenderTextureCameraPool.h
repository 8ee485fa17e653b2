#pragma once
// The process-wide pool of model cameras (RenderTextureCamera). It makes cameras on demand,
// lends them out with a borrowing id and a place of their own far from the world and from each
// other, at (d, d, d) for d = 1050, 1100, ..., 6000, takes them back and, once a minute from the
// UI resource service's sweep, destroys the free ones but the last.
//
// Borrowers hold cameras by Ref: a camera destroyed by the sweep or from outside leaves the
// pool, and its holders see none. No two borrowed cameras share a place: placement passes over
// the places in use; with all 100 in use the next camera takes the next place anyway and a
// warning is logged. Cameras come from the built-in template "prefab/uiModelCamera", or are
// built when it is absent. Not exposed to Lua. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace VelaUI {

class RenderTextureCamera;

class UIRenderTextureCameraPool {
public:
    static constexpr const char* kTemplatePath = "prefab/uiModelCamera";
    static constexpr const char* kCameraName = "UIModelCamera";
    static constexpr const char* kNotOwnedError = "release camera not contains _pools";
    static constexpr const char* kAllPlacesInUseWarning =
        "UIRenderTextureCameraPool: every camera place is in use; the new camera shares a place";

    // A free camera (or a new one), enabled, with the next borrowing id, at its own place.
    static engine::Ref<RenderTextureCamera> getModelCamera();
    // Gives a camera back: reset and free, kept in the pool. Null: nothing. A camera the pool
    // does not own: the error kNotOwnedError is logged and the camera destroyed.
    static void release(RenderTextureCamera* camera);
    // The sweep: with two cameras or more, destroys every free camera while more than one is
    // left (so when all are free the last one in list order stays).
    static void checkUnUse();
    // Forgets the camera (its object is being destroyed); nothing when absent.
    static void DestoryCamera(RenderTextureCamera* camera);

    // Joins checkUnUse to the UI resource service's minute sweep (called at start-up).
    static void Install();

    // The cameras the pool owns, free or borrowed, in creation order (for tests and tools).
    static const std::vector<engine::Ref<RenderTextureCamera>>& pools() { return _pools; }
    static int32_t lastPlacement() { return dis; }
    static int32_t nextId() { return id; }
    // Back to the initial values with an empty list; the camera objects are left alone (tests).
    static void ResetForTests();

private:
    static RenderTextureCamera* getUnUse();
    static RenderTextureCamera* getNewCamera();
    static engine::GameObject* createRenderObj();
    // The next place for the borrowing camera, passing over places other borrowed cameras hold.
    static engine::Vector3 getPos(const RenderTextureCamera* placing);
    static void removeCamera(RenderTextureCamera* camera);
    static bool owns(const RenderTextureCamera* camera);
    static bool placeInUse(int32_t d, const RenderTextureCamera* placing);

    static inline int32_t power = 50;
    static inline int32_t dis = 1000;
    static inline int32_t MAX_DIS = 6000;
    static inline int32_t MIN_DIS = 1000;
    static inline int32_t id = 1;
    static inline std::vector<engine::Ref<RenderTextureCamera>> _pools;
    static inline std::vector<engine::Ref<RenderTextureCamera>> removeLst;
};

}  // namespace VelaUI
