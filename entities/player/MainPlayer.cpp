// The main player's steering.
//
// Joystick: every sample (ControlActivate, the idle state while held, the clip's reset event
// while held, the end of a navigation while held) turns the stick's direction by the camera's
// yaw and runs to the ground point SYNC_STEP (UP_SYNC_STEP for fast roles) ahead, halving the
// look-ahead where there is no ground; a sample that lands within 0.1 of the last target
// changes nothing, so a held stick does not restart the run every frame.
//
// Navigation: the path's points are run to one by one; the road path (what the map shows) is
// the current target followed by the points left. The camera turns along the way, and at the
// end of a navigation to a trigger point it takes the trigger's angle. The end itself is
// reported as a stop (Lua 3) and NavigateReached (Lua 9) unless the stick is held, in which
// case the stick takes over. A knock-back that ends while a path is walked reaches the hit
// state first; the next way point is taken only once the role has left the hit.
#include "entities/player/MainPlayer.h"

#include "entities/states/CrawlState.h"

#include <cmath>

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/move/IMove.h"
#include "entities/move/SyncHelper.h"
#include "entities/player/ChangeMainShaderHelper.h"
#include "entities/states/BaseState.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/MainPlayerRunState.h"
#include "entities/states/MainPlayerSkillAttackState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/camera/IPlayerCamera.h"
#include "resources/pools/ModelLoader.h"

namespace {

// The yaw (degrees, 0 to 360) of the look rotation along dir; 0 for a zero direction.
float yawAlong(engine::Vector3 dir) {
    if (dir.x == 0 && dir.y == 0 && dir.z == 0) return 0;
    return engine::Quaternion::LookRotation(dir).eulerAngles().y;
}

}  // namespace

MainPlayer::MainPlayer() { cacheTo_ = MathHelper::Invalid3; }

// ---- entity hooks ----

void MainPlayer::SetData(int64_t id, CreatedCallback onCreated) {
    if (engine::GameObject* object = gameObject()) engine::DontDestroyOnLoad(object);
    NetPlayer::SetData(id, std::move(onCreated));
}

void MainPlayer::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::UseTime, VelaBundle::PoolUseType::Model, 5,
                                  1);
}

void MainPlayer::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::MainRole()); }

void MainPlayer::initilized() {
    const bool first = !bInitilized_;
    NetPlayer::initilized();
    if (!first) return;
    if (engine::GameObject* object = gameObject()) object->SetTag("MainPlayer");
    cachePath_.clear();
    _roadPath.clear();
    _cameraLookHelper = std::make_unique<CameraLookHelper>(this);
    if (IActorBillboard* b = billboard()) b->changeShader(BillboardType::Name);
}

void MainPlayer::createFSMState() {
    NetPlayer::createFSMState();
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<MainPlayerBuffState>());
    fsm->AddState(std::make_shared<MainPlayerBeAttackState>());
    fsm->AddState(std::make_shared<MainPlayerRunState>());
    fsm->AddState(std::make_shared<MainPlayerSkillAttackState>());
    fsm->AddState(std::make_shared<MainPlayerCrawlState>());
}

void MainPlayer::Kick(engine::Vector3 target) {
    NetPlayer::Kick(target);
    _roadPath.clear();
    cachePath_.clear();
}

void MainPlayer::Dispose() {
    if (isDispose_) return;
    SyncHelper::RemoveCache(id_);
    NetPlayer::Dispose();
}

void MainPlayer::onPartLoad(PartFlags flag) {
    for (PartFlags kind : {PartFlags::Mount, PartFlags::Weapon, PartFlags::Wing})
        if (RolePartBase* part = GetPart(kind)) ChangeMainShaderHelper::changeToMain(part->Prefab());
    NetPlayer::onPartLoad(flag);
}

void MainPlayer::InIdle() {
    NetPlayer::InIdle();
    if (!_hasActiveControl) return;
    // Forgotten, so the next sample is never skipped as a repeat of the last target.
    cacheTo_ = MathHelper::Invalid3;
    setMoveByDir(_joysticksDir);
}

void MainPlayer::onResetEvent(const engine::AnimationEvent& event) {
    NetPlayer::onResetEvent(event);
    if (_hasActiveControl) setMoveByDir(_joysticksDir);
}

// ---- joystick ----

bool MainPlayer::steeringLocked() const {
    if (moveLockState_) return true;
    FSMWidget* fsm = FSM();
    BaseState* state = fsm ? fsm->CurrentState() : nullptr;
    return state && state->LockMove();
}

void MainPlayer::ControlStart() { _roadPath.clear(); }

void MainPlayer::ControlActivate(engine::Vector2 dir) {
    _joysticksDir = dir;
    _hasActiveControl = true;
    if (steeringLocked()) return;
    setMoveByDir(dir);
}

void MainPlayer::ControlDeActivate() {
    _hasActiveControl = false;
    if (steeringLocked()) return;
    if (IMove* mover = TheMove()) mover->StopMove();
    _roadPath.clear();
    cacheTo_ = MathHelper::Invalid3;
    TransIdleFSM();
    SyncHelper::SyncStop(id_, Position(), false);
}

engine::Vector3 MainPlayer::getRealJoysticksDir() const {
    engine::Transform* camera = IPlayerCamera::CameraTransform();
    if (!camera) return {};
    const float yaw = camera->eulerAngles().y;
    return engine::Quaternion::Euler(engine::Vector3{0, yaw, 0}) * engine::Vector3{_joysticksDir.x, 0, _joysticksDir.y};
}

void MainPlayer::setMoveByDir(engine::Vector2 dir) {
    engine::Transform* camera = IPlayerCamera::CameraTransform();
    if (!camera) return;
    const engine::Vector3 world =
        engine::Quaternion::Euler(engine::Vector3{0, camera->eulerAngles().y, 0}) * engine::Vector3{dir.x, 0, dir.y};
    std::shared_ptr<RoleData> record = Data();
    const float speed = record ? record->MoveSpeed : 0.0f;
    const float lookAhead = static_cast<float>(speed < kFastSpeed ? SYNC_STEP : UP_SYNC_STEP);
    const engine::Vector3 target = GameUtil::GetSamplePoint2(Position(), world, lookAhead);
    if (!MathHelper::IsInvalid(cacheTo_) && engine::Vector3::Distance(target, cacheTo_) < 0.1f) return;
    cacheTo_ = target;
    cachePath_.clear();
    TransRunFSM(FSMArgs::create({target, speed, false}));
}

// ---- navigation ----

void MainPlayer::NavigateToByTrigger(engine::Vector3 target, float angle) {
    NaviType type = NaviType::ToTrigger;
    if (angle > 0)
        _lookAtAngle = angle;
    else if (angle == 0)
        _lookAtAngle = yawAlong(Position() - target);
    else
        type = NaviType::Normal;
    NavigateTo(target, type, true);
}

void MainPlayer::NavigateByMiniMapPos(float x, float z) {
    const engine::Vector3 ground = GameUtil::GetGroundMask({x, 0, z});
    if (MathHelper::IsInvalid(ground)) return;
    NavigateTo(ground, NaviType::Normal, true);
}

void MainPlayer::runTo(engine::Vector3 point) {
    std::shared_ptr<RoleData> record = Data();
    TransFSM(StateFlags::Run, FSMArgs::create({point, record ? record->MoveSpeed : 0.0f, true}));
}

void MainPlayer::resetRoadPath(engine::Vector3 current) {
    _roadPath.clear();
    _roadPath.push_back(current);
    _roadPath.insert(_roadPath.end(), cachePath_.begin(), cachePath_.end());
}

void MainPlayer::PathRequestComplete(std::deque<engine::Vector3> points) {
    if (points.empty()) {
        cachePath_.clear();
        OnMoveReached(true);
        return;
    }
    cachePath_ = std::move(points);
    const engine::Vector3 first = cachePath_.front();
    cachePath_.pop_front();
    runTo(first);
    resetRoadPath(first);
}

void MainPlayer::OnMoveReached(bool success) {
    if (!cachePath_.empty()) {
        FSMWidget* fsm = FSM();
        if (fsm && fsm->CurrentStateFlag == StateFlagsString::BeAttack()) {
            if (BaseState* s = fsm->CurrentState()) s->OnMoveReached(success);
            fsm = FSM();
            if (!fsm || fsm->CurrentStateFlag == StateFlagsString::BeAttack() || cachePath_.empty()) return;
        }
        const engine::Vector3 next = cachePath_.front();
        cachePath_.pop_front();
        runTo(next);
        // The camera turns along the way; at the last leg it waits for the arrival.
        if (_cameraLookHelper && (_naviType == NaviType::Normal || !cachePath_.empty()))
            _cameraLookHelper->truning(next, 1, 15);
        resetRoadPath(next);
        return;
    }
    _roadPath.clear();
    if (_hasActiveControl) {
        setMoveByDir(_joysticksDir);
        return;
    }
    if (_naviType == NaviType::ToTrigger && _cameraLookHelper) _cameraLookHelper->lookAt(_lookAtAngle);
    SyncHelper::SyncStop(id_, Position(), false);
    VelaLuaCallMgr::call(LuaCallCmd::NavigateReached);
    NetPlayer::OnMoveReached(success);
}
