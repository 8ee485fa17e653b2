#pragma once
// The base of every role state: empty bodies for the machine's handlers, and the owner, its
// record and its master reached through the role registry by the owner's id on every use
// (a state never holds a reference to its entity, so a removed entity is simply none).
// Main thread.
#include <memory>
#include <string>

#include "entities/states/BaseState.h"
#include "entities/states/StateFlags.h"

class Actor;
class DynamicEntity;
class Role;
class RoleData;
class BeAttackData;

class RoleStateBase : public BaseState {
public:
    explicit RoleStateBase(StateFlags flag);

    void Execute(const std::shared_ptr<FSMArgs>& /*data*/) override {}
    void EnterIdle(const engine::AnimationEvent& /*event*/) override {}
    void EndSkill(const engine::AnimationEvent& /*event*/) override {}
    void EnterAttack(const engine::AnimationEvent& /*event*/) override {}
    void EnterAttackBack(const engine::AnimationEvent& /*event*/) override {}
    void EnterUp(const engine::AnimationEvent& /*event*/) override {}
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnMoveReached(bool /*success*/) override {}
    void OnMoveUpdate() override {}
    void OnBreakMove() override {}
    void Complete() override {}
    void Pause() override {}
    void Resume() override {}

    // The owner's record; null when the id has none.
    virtual std::shared_ptr<RoleData> Data() const;
    // The owner; null when the id has no dynamic entity (removed, or never one).
    virtual DynamicEntity* Owner() const;
    // The entity registered under the record's MasterId; null without owner or record.
    virtual DynamicEntity* Master() const;

    // Whether the actor is a monster (Monster and its subclasses: the role types the entity
    // manager makes monsters for: Monster, CityDragon, EscapeMonster, Altar).
    static bool IsMonster(const Actor* actor);
    static bool IsMonster(const RoleData* record);
    // Whether the owner is a monster, by its record.
    bool OwnerIsMonster() const { return IsMonster(Data().get()); }
    // The hit record of a BeAttack request: argument 0 when it is a BeAttackData, else null.
    static std::shared_ptr<BeAttackData> HitRecord(const std::shared_ptr<FSMArgs>& data);
    // Gives a refused hit record back to its pool (nothing for null).
    static void ReturnHit(const std::shared_ptr<BeAttackData>& record);

protected:
    // Asks the state's own machine for a change; the status is ignored.
    void changeState(const std::string& name) { ChangeState(name, nullptr); }
    void changeState(const std::string& name, std::shared_ptr<FSMArgs> data) { ChangeState(name, std::move(data)); }
    // The owner as a Role; null when it is gone or is not one.
    Role* OwnerRole() const;
};
