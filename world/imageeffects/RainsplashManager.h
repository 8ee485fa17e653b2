#pragma once
// Rain splashes: when it starts, builds one mesh of numberOfParticles small quads
// scattered over an areaSize x areaSize square (createMesh, from the engine's random source)
// and gives it, as shared mesh, to the mesh filter of every child object of its node. Main
// thread.
//
// Description fields: "numberOfParticles", "areaSize", "areaHeight", "fallingSpeed",
// "flakeWidth", "flakeHeight", "flakeRandom" (areaHeight, fallingSpeed and flakeHeight are
// kept but not read).
#include <cstdint>
#include <memory>

#include "platform/engine/render/Mesh.h"
#include "platform/engine/scene/Component.h"

class RainsplashManager : public engine::Component {
public:
    static constexpr int32_t kMaxParticles = 100000;  // 4 vertices each: a mesh stays well in range

    int32_t numberOfParticles = 700;
    float areaSize = 40.0f;
    float areaHeight = 15.0f;   // not read
    float fallingSpeed = 23.0f;  // not read
    float flakeWidth = 0.4f;
    float flakeHeight = 0.4f;  // not read
    float flakeRandom = 0.1f;

    void Spawn();
    // The splash mesh: per quad 4 vertices, normals (world forward), uv (0,0) (1,0) (1,1)
    // (0,1), one random second uv pair, and 6 triangle indices.
    std::shared_ptr<engine::Mesh> createMesh();

protected:
    void Start() override { Spawn(); }
    void OnDeserialize(const engine::json::Value& fields) override;
};
