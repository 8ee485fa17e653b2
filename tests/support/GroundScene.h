#pragma once
// Test ground: a grid mesh on the layer "Ground" whose height is slope x (x - x0), and the
// walkable mask over it (a box on "GroundMask" covering |x| and |z| up to the walkable half
// size), with the game's layer matrix installed. Current engine.
#include <memory>
#include <vector>

#include "core/scene/LayerHelper.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/Mesh.h"
#include "support/GridMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace noxtest {

struct GroundScene {
    engine::GameObject* ground = nullptr;
    engine::GameObject* mask = nullptr;
};

// Ground of half size half rising by slope per unit of x; walkable within walkableHalf.
inline GroundScene MakeGround(float half = 50, float slope = 0, float walkableHalf = 40, int cells = 40) {
    LayerHelper::InitPhysicsManager();
    GroundScene scene;
    scene.ground = engine::GameObject::Create("ground");
    scene.ground->SetLayer(LayerHelper::Ground());
    scene.ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        GridMesh(half, cells, [slope](float x, float) { return slope * x; }));
    scene.mask = engine::GameObject::Create("groundMask");
    scene.mask->SetLayer(LayerHelper::GroundMask());
    scene.mask->transform()->SetPosition({0, -50, 0});
    scene.mask->AddComponent<engine::BoxCollider>()->SetSize({2 * walkableHalf, 1, 2 * walkableHalf});
    return scene;
}

}  // namespace noxtest
