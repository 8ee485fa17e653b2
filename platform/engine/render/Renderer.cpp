#include "platform/engine/render/Renderer.h"

#include <array>

#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_[0] = std::move(m);
    ownsFirst_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!ownsFirst_) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        ownsFirst_ = true;
    }
    return materials_[0];
}

Bounds Renderer::bounds() const {
    const Transform* node = transform();
    Bounds local;
    if (!localBounds(local)) return Bounds(node ? node->position() : Vector3{}, Vector3{});
    if (!node) return local;
    // The eight corners of the local box through the node's matrix, boxed again in world axes.
    const Matrix4x4 m = node->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(m.MultiplyPoint3x4(lo), Vector3{});
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return world;
}

namespace {
// Whether some part of the box can lie inside the camera's clip volume: false when all eight
// corners are outside one of its six planes.
bool InView(const Camera& camera, const Bounds& box) {
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vector3 lo = box.min(), hi = box.max();
    std::array<int, 6> outside{};
    for (int i = 0; i < 8; ++i) {
        const Vector4 c = viewProjection * Vector4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int n : outside)
        if (n == 8) return false;
    return true;
}
}  // namespace

bool Renderer::isVisible() const {
    const GameObject* object = gameObject();
    if (!object || !isActiveAndEnabled()) return false;
    const int32_t layerBit = object->layer() >= 0 && object->layer() < 32 ? (1 << object->layer()) : 0;
    static std::vector<Camera*> cameras;  // main thread; reused
    Camera::EnabledCameras(cameras);
    const Bounds box = bounds();
    for (const Camera* camera : cameras)
        if ((camera->cullingMask & layerBit) && InView(*camera, box)) return true;
    return false;
}

void Renderer::OnDeserialize(const json::Value& fields) {
    materialName_ = json::ReadString(fields, "material", materialName_);
}

void Renderer::Awake() {
    if (materialName_.empty() || sharedMaterial()) return;
    if (auto m = AssetBundle::FindLoadedAsset<Material>(materialName_)) SetSharedMaterial(std::move(m));
    else Debug::LogWarning("Renderer: material '" + materialName_ + "' is in no loaded bundle on '" + name() + "'");
}

}  // namespace engine
