#pragma once
// The local player. It is steered three ways: the on-screen joystick (ControlStart,
// ControlActivate, ControlChangeDir, ControlDeActivate: each sample runs to the ground point a
// few units ahead along the joystick's direction turned by the camera's yaw), navigation to a
// trigger point that ends facing a given way (NavigateToByTrigger), and the minimap
// (NavigateByMiniMapPos). A navigation walks its way points one by one, keeps the rest as the
// road path the map shows, turns the camera along the way and reports its end to the server
// (stop, Lua 3) and to the scripts (NavigateReached, Lua 9). Its object survives scene loads,
// sits on layer MainRole and carries the tag "MainPlayer". Called by the Lua API on the main
// thread.
#include <memory>
#include <vector>

#include "entities/player/CameraLookHelper.h"
#include "entities/player/NetPlayer.h"
#include "platform/engine/math/Vector.h"

class MainPlayer : public NetPlayer {
public:
    static constexpr int32_t SYNC_STEP = 5;
    static constexpr int32_t UP_SYNC_STEP = 10;
    // The move speed from which joystick targets are sampled UP_SYNC_STEP ahead.
    static constexpr float kFastSpeed = 8;

    MainPlayer();

    CameraLookHelper* lookHelper() const { return _cameraLookHelper.get(); }
    const std::vector<engine::Vector3>& RoadPath() const { return _roadPath; }
    engine::Vector3 JoysticksDir() const { return {_joysticksDir.x, 0, _joysticksDir.y}; }
    bool ActiveControl() const { return _hasActiveControl; }
    float LookAtAngle() const { return _lookAtAngle; }

    // ---- joystick ----
    // Touched: the road path is emptied.
    void ControlStart();
    // Held with that direction (x right, y forward): a joystick move unless the current state
    // or the move lock forbids steering.
    void ControlActivate(engine::Vector2 dir);
    // Stores the direction only; the next sample takes it.
    void ControlChangeDir(engine::Vector2 dir) { _joysticksDir = dir; }
    // Released: unless steering is locked, the move stops, the role goes idle and the stop is
    // reported (Lua 3, the sync timer keeps running).
    virtual void ControlDeActivate();
    // The joystick direction in world space: (x, 0, y) turned by the camera's yaw; zero
    // without a camera node.
    engine::Vector3 getRealJoysticksDir() const;

    // ---- navigation ----
    // angle > 0: face that yaw at the end; 0: face back along the way came (from the target
    // to the role); < 0: keep the last angle and navigate plainly. High ways are used.
    void NavigateToByTrigger(engine::Vector3 target, float angle);
    // To the ground-mask point under (x, z); nothing where there is none.
    void NavigateByMiniMapPos(float x, float z);
    // The path's first point is run to, the rest kept (see the .cpp); an empty path arrives.
    void PathRequestComplete(std::deque<engine::Vector3> points) override;
    // The next way point, or the end of the navigation (see the .cpp).
    void OnMoveReached(bool success) override;

    // ---- entity hooks ----
    // The object survives scene loads, then the entity's SetData.
    void SetData(int64_t id, CreatedCallback onCreated) override;
    // UseTime pool, Model use, interval 5, one copy.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    // Placed on the ground at the target; the road path and the way points are forgotten, so
    // a later move does not resume the old way.
    void Kick(engine::Vector3 target) override;
    float getColliderBox() const override { return 0.1f; }
    // Lua 24, then while the joystick is held a fresh joystick sample.
    void InIdle() override;
    void onResetEvent(const engine::AnimationEvent& event) override;
    // The position sync record goes first, then the role's disposal.
    void Dispose() override;
    // The mount, weapon and wing parts, when present, take the main player's shader
    // (ChangeMainShaderHelper), then the part entity's step.
    void onPartLoad(PartFlags flag) override;

protected:
    void setLayer() override;
    void initilized() override;
    // The player set, then MainPlayerBuffState, MainPlayerBeAttackState, MainPlayerRunState,
    // MainPlayerSkillAttackState (and MainPlayerCrawlState once built).
    void createFSMState() override;
    // The joystick sample: run to the ground point ahead (see the .cpp).
    void setMoveByDir(engine::Vector2 dir);
    bool steeringLocked() const;
    // The road path becomes current followed by the remaining way points.
    void resetRoadPath(engine::Vector3 current);
    void runTo(engine::Vector3 point);

    std::unique_ptr<CameraLookHelper> _cameraLookHelper;
    float _lookAtAngle = 0;
    std::vector<engine::Vector3> _roadPath;
    engine::Vector2 _joysticksDir;
    bool _hasActiveControl = false;
};
