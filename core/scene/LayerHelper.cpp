/*
 * Resolves the game's layer names to numbers once, then uses those numbers for the getters and for
 * the physics collision settings. The getters and InitPhysicsManager all read the one table behind
 * L(), so whichever runs first triggers the install and the lookups. SetLayerRecursively works
 * apart from that table and asks the engine for its two kept layers at each call.
 */
#include "core/scene/LayerHelper.h"

#include <utility>

#include "core/scene/GameLayers.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace {

// Filled by position in L(), and every field is an int32_t, so a field moved or inserted here
// without the same change there still compiles and gives wrong numbers.
struct Layers {
    int32_t Default, TransparentFX, Role, MainRole, UI, Ground, GroundMask, BlockCameraMask, BlockWallMask, Teleporter,
        Drop, Title, Npc, Trap, CGRole, OcclusionMask, SceneEffectMask, AirWallMask, TransparentFXNpc, NoMainCamera;
};

// Install has to come before the first lookup, because the results are kept for the life of the
// process and a name added later would not be picked up.
const Layers& L() {
    static const Layers layers = [] {
        GameLayers::Install();
        auto n = [](const char* name) { return engine::LayerMask::NameToLayer(name); };
        return Layers{n("Default"), n("TransparentFX"), n("Role"), n("MainRole"), n("UI"), n("Ground"), n("GroundMask"),
                      n("BlockCameraMask"), n("BlockWallMask"), n("Teleporter"), n("Drop"), n("Title"), n("Npc"),
                      n("Trap"), n("CGRole"), n("OcclusionMask"), n("SceneEffectMask"), n("AirWallMask"),
                      n("TransparentFXNpc"), n("NoMainCamera")};
    }();
    return layers;
}

// The test reads the object's present layer before changing it, and the recursion sits outside the
// test. With layer 5, a root on another layer becomes 5, a "Title" child stays, and an ordinary
// object below that child becomes 5.
void SetRecursively(engine::GameObject* object, int32_t layer, int32_t keepA, int32_t keepB) {
    if (object->layer() != keepA && object->layer() != keepB) object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetRecursively(child->gameObject(), layer, keepA, keepB);
}

}  // namespace

// The getters pass on -1 for an unknown name, so check the sign before shifting by the result, as
// GameUtil::GetGround does.
int32_t LayerHelper::Default() { return L().Default; }
int32_t LayerHelper::TransparentFX() { return L().TransparentFX; }
int32_t LayerHelper::Role() { return L().Role; }
int32_t LayerHelper::MainRole() { return L().MainRole; }
int32_t LayerHelper::UI() { return L().UI; }
int32_t LayerHelper::Ground() { return L().Ground; }
int32_t LayerHelper::GroundMask() { return L().GroundMask; }
int32_t LayerHelper::BlockCameraMask() { return L().BlockCameraMask; }
int32_t LayerHelper::BlockWallMask() { return L().BlockWallMask; }
int32_t LayerHelper::Teleporter() { return L().Teleporter; }
int32_t LayerHelper::Drop() { return L().Drop; }
int32_t LayerHelper::Title() { return L().Title; }
int32_t LayerHelper::Npc() { return L().Npc; }
int32_t LayerHelper::Trap() { return L().Trap; }
int32_t LayerHelper::CGRole() { return L().CGRole; }
int32_t LayerHelper::OcclusionMask() { return L().OcclusionMask; }
int32_t LayerHelper::SceneEffectMask() { return L().SceneEffectMask; }
int32_t LayerHelper::AirWallMask() { return L().AirWallMask; }
int32_t LayerHelper::TransparentFXNpc() { return L().TransparentFXNpc; }
int32_t LayerHelper::NoMainCamera() { return L().NoMainCamera; }

void LayerHelper::SetLayerRecursively(engine::GameObject* object, int32_t layer) {
    if (!object) return;
    SetRecursively(object, layer, engine::LayerMask::NameToLayer("TransparentFX"), engine::LayerMask::NameToLayer("Title"));
}

void LayerHelper::InitPhysicsManager() {
    const Layers& l = L();
    // Each pair is listed in one order only. A layer paired with itself, such as Drop with Drop,
    // stops objects on that layer from touching one another.
    const std::pair<int32_t, int32_t> pairs[] = {
        {l.Default, l.Default}, {l.Default, l.TransparentFX}, {l.Default, l.Role}, {l.Default, l.MainRole},
        {l.Default, l.UI}, {l.Default, l.Ground}, {l.Default, l.GroundMask}, {l.Default, l.BlockCameraMask},
        {l.Default, l.BlockWallMask}, {l.Default, l.AirWallMask},
        {l.TransparentFX, l.TransparentFX},
        {l.Role, l.Role}, {l.Role, l.MainRole}, {l.Role, l.UI}, {l.Role, l.Drop}, {l.Role, l.GroundMask},
        {l.Role, l.BlockCameraMask}, {l.Role, l.OcclusionMask}, {l.Role, l.TransparentFXNpc},
        {l.MainRole, l.UI}, {l.MainRole, l.Drop}, {l.MainRole, l.GroundMask}, {l.MainRole, l.BlockCameraMask},
        {l.MainRole, l.OcclusionMask}, {l.MainRole, l.TransparentFXNpc},
        {l.Drop, l.Drop},
        {l.Ground, l.Ground}, {l.Ground, l.BlockCameraMask}, {l.Ground, l.BlockWallMask},
        {l.BlockCameraMask, l.BlockWallMask}, {l.BlockCameraMask, l.GroundMask},
        {l.BlockWallMask, l.BlockWallMask}, {l.BlockWallMask, l.GroundMask},
        {l.CGRole, l.GroundMask},
        {l.Trap, l.Trap},
        {l.AirWallMask, l.GroundMask},
    };
    // Adding or removing a pair means changing this count too, so an accidental edit of the list
    // stops the build.
    static_assert(std::size(pairs) == 36);
    for (auto [a, b] : pairs) engine::Physics::IgnoreLayerCollision(a, b, true);
}
