#pragma once
// The older mesh-drawn ground warning, added to a role's object: a flat rectangle or sector
// drawn twice, an outer shape at full size and an inner copy that grows from a tenth to full
// size over `time` seconds; then both shapes and the component are destroyed. The shapes hang
// under the role's object at zero local pose, so they lie under the role and go with it.
//
// A sector's angle (degrees) is checked at the start step: one that is not finite or is 0 or
// less is refused (logged; nothing is drawn and the component goes); above 360 it is 360; one
// that is not a multiple of 5 is rounded up to the next multiple. Main thread.
#include <memory>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

class Warning : public engine::Component {
public:
    static constexpr const char* kShader = "UI/Default";

    bool isRect = false;
    float radius = 2;
    float angle = 100;  // degrees
    float width = 2;
    float length = 3;
    float time = 3;  // seconds
    float initScale = 0.1f;

    // The rotation about the vertical axis by angle degrees.
    static engine::Matrix4x4 GetYAxisMatrix(float angle);
    // The shapes' meshes (see the .cpp); a sector's angle must be a positive multiple of 5.
    static std::shared_ptr<engine::Mesh> RectangleMesh(float width, float length);
    static std::shared_ptr<engine::Mesh> SectorMesh(float angle, float radius);
    // The angle a sector is drawn with: rounded up to a multiple of 5, at most 360; false (and
    // logged) for one that is not finite or is 0 or less.
    static bool SectorAngle(float requested, float& out);

    // ---- read by tests ----
    engine::GameObject* Sector() const { return sector.get(); }
    engine::GameObject* Sector1() const { return sector1.get(); }
    float Elapsed() const { return v; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* drawShape(const char* name);

    float v = 0;
    engine::Vector3 startS;
    engine::Vector3 endS = engine::Vector3::one();
    engine::Ref<engine::GameObject> sector;
    engine::Ref<engine::GameObject> sector1;
    bool drawn_ = false;
};
