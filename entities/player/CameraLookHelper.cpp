/*
 * Works out a yaw for the player camera and passes it on with a smoothing and a pitch.
 */
#include "entities/player/CameraLookHelper.h"

#include "entities/Entity.h"
#include "platform/engine/math/Quaternion.h"
#include "presentation/camera/IPlayerCamera.h"

void CameraLookHelper::lookAt(float angle) {
    IPlayerCamera* camera = IPlayerCamera::Instance();
    if (!camera) return;
    camera->SetRotationSmoothing(1);
    camera->UpdateAngle(angle + 180, 15);
}

void CameraLookHelper::truning(engine::Vector3 target, float rotaionSmoothing, float angleY) {
    // Without a role, selfPoint keeps its last value and the direction starts from there.
    if (_role) {
        engine::Vector3 self = _role->Position();
        selfPoint.x = self.x;
        selfPoint.z = self.z;
    }
    targetPoint.x = target.x;
    targetPoint.z = target.z;
    engine::Vector3 dir{targetPoint.x - selfPoint.x, targetPoint.y - selfPoint.y, targetPoint.z - selfPoint.z};
    float yaw = 0;
    // A target right on the role gives no direction to look along, so the yaw stays 0. A target
    // straight along +x gives 90.
    if (dir.x != 0 || dir.y != 0 || dir.z != 0) yaw = engine::Quaternion::LookRotation(dir).eulerAngles().y;
    IPlayerCamera* camera = IPlayerCamera::Instance();
    if (!camera) return;
    camera->SetRotationSmoothing(rotaionSmoothing);
    camera->UpdateAngle(yaw, angleY);
}
