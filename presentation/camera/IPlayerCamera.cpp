/*
 * Keeps the single registered camera in a function-local static, which exists from its first use
 * on. Instance lends a raw pointer that does not keep the camera alive.
 */
#include "presentation/camera/IPlayerCamera.h"

namespace {
std::shared_ptr<IPlayerCamera>& registered() {
    static std::shared_ptr<IPlayerCamera> camera;
    return camera;
}
}  // namespace

void IPlayerCamera::Register(std::shared_ptr<IPlayerCamera> camera) { registered() = std::move(camera); }

IPlayerCamera* IPlayerCamera::Instance() { return registered().get(); }

engine::Transform* IPlayerCamera::CameraTransform() {
    IPlayerCamera* camera = Instance();
    return camera ? camera->GetTransform() : nullptr;
}
