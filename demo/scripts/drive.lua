-- The main player's attack on the demo's target monster through the entity facade: it turns
-- to the monster and its attack record is taken by its skill attack state.

local drive = {}

local TargetId = 10002

function drive.Start(id)
    EntityExtend.LookAtPos(id, 9, 0, 2)
    local cast = DataCachePoolMgr.GetCacheAttackData()
    cast.Launther = id
    cast.skillGUID = 7
    cast.isNormal = true
    cast.animator = 1
    print(string.format("demo: main player %d attacks role %d: record taken %s, attacking %s", id, TargetId,
        tostring(EntityExtend.Attack(cast)), tostring(EntityExtend.IsInState(id, 7))))
end

return drive
