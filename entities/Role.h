#pragma once
// The dynamic entity that moves: it owns a mover (made on first use: the MoveWidget on its
// object, with the role as its agent) and is that mover's agent, forwarding the mover's
// reports to its current state; it carries a character controller sized from its model row,
// takes attack, buff and hit records into the matching states, walks way-point paths (each
// reached point takes the next), and reports attacks, idling, deaths and dodges to Lua.
// Every moving world object derives from it. Main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "entities/DynamicEntity.h"
#include "entities/move/IMove.h"
#include "entities/move/IMoveAgent.h"

namespace engine {
class CharacterController;
}
class AttackData;
class BaseState;
class GhostShadow;
class BeAttackData;
class BuffStateData;
class RoleEffectWidget;

class Role : public DynamicEntity, public IMoveAgent {
public:
    // The controller of a role without a model row.
    static constexpr float kDefaultRadius = 0.5f;
    static constexpr float kDefaultHeight = 2.0f;
    // The turn speed of LookAtByMotion.
    static constexpr float kLookTurnSpeed = 10.0f;

    std::shared_ptr<RoleData> Data() const override;

    // The mover, made on first use (setMove).
    IMove* TheMove();
    bool IsInFly();
    virtual bool ignoreTerrain() const { return false; }
    engine::CharacterController* CC() const;
    // The row's volume; 0 without a record or row.
    float Volume() const override;
    // The smaller of the row's height / 2 and its volume.
    virtual float getColliderBox() const;
    // The controller on the entity's object (added when missing): radius getColliderBox,
    // height the row's height, centre half way up. Without a row the default size (logged).
    virtual void setCharacterController();

    // ---- IMoveAgent ----
    engine::GameObject* Prefab() const override { return DynamicEntity::Prefab(); }
    engine::Vector3 Position() const override { return DynamicEntity::Position(); }
    void SetPosition(engine::Vector3 position) override { DynamicEntity::SetPosition(position); }
    void OnMoveInit() override;
    void OnJumpInit() override;
    void OnJumpReached() override;
    void OnBreakMove() override;
    // With way points left, the next one is run to (crawling on when the role crawls); else
    // the current state hears of it.
    void OnMoveReached(bool success) override;
    void OnMoveUpdate() override;
    // The main player's position goes to the server at once (when a sender is installed);
    // then Lua command 31 with the role id.
    void OnDodgeReached() override;
    int64_t GetID() const override { return id_; }

    // ---- records into states ----
    FSMChangeStatu Attack(std::shared_ptr<AttackData> record);
    FSMChangeStatu DoBuffState(std::shared_ptr<BuffStateData> record);
    // Null is ignored; else the last attacker becomes the record's Launther and the role is hit.
    void BeAttack(std::shared_ptr<BeAttackData> record);
    // From SkillAttack to Idle; Fail in any other state.
    FSMChangeStatu BreakAttack();
    void setLastAttack(int64_t id) { _lastAttacker = id; }
    int64_t LastAttacker() const { return _lastAttacker; }
    // Lua commands 4, 5 and 23 with (role id, skill GUID).
    virtual void onAttack(int64_t skillGUID);
    virtual void onAttackComplete(int64_t skillGUID);
    virtual void onBreakAttack(int64_t skillGUID);

    // True unless the current state is Dead.
    bool isAbleToEnemy() const override;
    bool IsInMerge() const { return isInMerge; }
    void SetInMerge(bool merge) { isInMerge = merge; }
    void LookAtByMotion(float yaw) override;
    void clearLookAtId() override;

    // ---- way points ----
    void NavigateTo(engine::Vector3 target, bool useHighWay) override;
    void NavigateTo(engine::Vector3 target, NaviType type, bool useHighWay) override;
    // An empty answer ends the move as reached; else its points are run along one by one.
    virtual void PathRequestComplete(std::deque<engine::Vector3> points);
    NaviType NavigationType() const { return _naviType; }

    // How the path requester is asked for a way (role, target, type, use of high ways);
    // installed by the path-request service. Without one a NavigateTo runs straight there.
    using PathRequester = std::function<void(Role& role, engine::Vector3 target, NaviType type, bool useHighWay)>;
    static void SetPathRequester(PathRequester requester) { pathRequester_() = std::move(requester); }
    // How the main player's position reaches the server at once (the position sync service).
    using PositionSender = std::function<void(Role& role)>;
    static void SetPositionSender(PositionSender sender) { positionSender_() = std::move(sender); }
    // The role's material effects: the RoleEffectWidget on the entity object, added and
    // initialised on first use; null once the entity object is gone.
    RoleEffectWidget* Effect();
    // Plays a material effect at once in place of the current one (RoleEffectWidget::PlayEffect)
    // with float arguments: FadeIn 5 and FadeOut 6 take one, the duration. Nothing once
    // disposed.
    void PlayRoleEffect(int32_t effectType, const std::vector<float>& args);
    // The same, played at once when no effect runs and queued behind the current one otherwise
    // (RoleEffectWidget::AddEffect).
    void AddRoleEffect(int32_t effectType, const std::vector<float>& args);

    // The afterimage trail on the entity's object, made on first use while the object exists
    // (a new one is initialised); null without an object.
    GhostShadow* Ghost();
    // Gets the trail of the entity's object, or adds one and initialises it.
    void setGhostShadow();

    // The entity's build, then the character controller and the afterimage trail.
    void buildRole() override;
    // Disposes the afterimage trail with the role.
    void Dispose() override;

protected:
    Role() = default;
    // The MoveWidget on the entity's object (added when missing), with this role as agent.
    virtual void setMove();
    // Idle, Run and AnyMotion; leaves add or replace states.
    void createFSMState() override;
    // Starts in Idle.
    void setDefaultState() override;
    BaseState* currentState() const;

    IMove* _move = nullptr;
    engine::Ref<engine::Component> _moveComponent;  // the component _move belongs to
    engine::Ref<engine::CharacterController> _cc;
    engine::Ref<engine::Component> _effect;  // the RoleEffectWidget
    int64_t _lastAttacker = 0;
    NaviType _naviType = NaviType::Normal;
    bool isInMerge = false;
    engine::Ref<GhostShadow> _ghostShadow;

private:
    static PathRequester& pathRequester_() {
        static PathRequester requester;
        return requester;
    }
    static PositionSender& positionSender_() {
        static PositionSender sender;
        return sender;
    }
};
