#pragma once
// The role registry with kind lists: players (Player 1, MainPlayer 5), monsters (2), pets
// (12) and partners (Partner 13, NetAvatar 25, Avatar 26), each in the order the ids were
// added, and the main player's id. Main thread.
#include <cstdint>
#include <vector>

#include "entities/registry/RolesBasePool.h"

class RolesPool : public RolesBasePool {
public:
    // The base's add; a new id also joins the kind list of its record's type.
    void AddData(int64_t id, const std::shared_ptr<RoleData>& record) override;
    // The base's removal; the id also leaves its kind list.
    void RemoveData(int64_t id) override;

    // Removes every id that has a record, except PlayerID.
    void RemoveAllExceptMe();
    // Removes every monster (entity and record).
    void ClearAllMonster();
    // Switch the per-frame updating of every registered entity off or on.
    void HideAll();
    void ShowAll();
    std::shared_ptr<RoleData> GetPlayerData() const { return GetData(PlayerID); }

    const std::vector<int64_t>& Players() const { return players_; }
    const std::vector<int64_t>& Pets() const { return pets_; }
    const std::vector<int64_t>& Monsters() const { return monsters_; }
    const std::vector<int64_t>& Partners() const { return partner_; }

    // The record of the id for the entity: from the registry that holds the entity, else from
    // the other role registry. Entities created on one path whose record was registered on
    // the other (touch points, static roles) still find it.
    static std::shared_ptr<RoleData> FindRecord(int64_t id, const Actor* entity);

    int64_t PlayerID = 0;  // the main player's id; 0 until one is created

private:
    std::vector<int64_t>* listOf(RoleType type);

    std::vector<int64_t> players_, pets_, monsters_, partner_;
};
