-- The demo's fight: once the hero exists, a target monster is created and the hero attacks it:
-- it fires a homing bullet (role type 18, TraceBullet) that flies after the target and reports
-- its arrival (command 15), and plays a hit effect from the demo's bundles on the target's "body" bone (the last
-- "_" piece of the effect's bundle id names the bone); the effect ends by its timer and its
-- template goes back to its pool. An aura plays on the hero while it attacks. When the hit
-- lands the monster takes it (a flinch, its hit state) and its blood bar, a part of the
-- monster's billboard, drops to 60 %. Roles are made, the attack handed over and the hit
-- applied through the entity facade (EntityExtend).

local fight = {}

local TargetId = 10002
local BulletId = 10004
local BulletModel = 4001
local HitEffect, AuraEffect = 1, 2

local function effectRecord(uniqueID, id, bundle, bindtype, duration)
    local data = EffectExtend.GetEffectData()
    data.uniqueID = uniqueID
    data.id = id
    data.etype = 1
    data.bindtype = bindtype
    data.bundle = bundle
    data.duration = duration
    data.poolType = 2  -- kept for the level
    data.poolCount = 1
    data.poolUserInterval = 1
    return data
end

-- The hit lands: the monster flinches.
local function land(heroId, targetId)
    local hit = DataCachePoolMgr.GetCacheBeAttackData()
    hit.Launther = heroId
    hit.beAttackId = targetId
    hit.hitstyle = 1  -- a flinch on the spot
    EntityExtend.BeAttack(hit)
    print(string.format("demo: role %d hit by role %d, in its hit state: %s", targetId, heroId,
        tostring(EntityExtend.IsInState(targetId, 4))))
    EntityExtend.SetBillBoardInfo(targetId, 7, "0.6")  -- 7: the blood bar
    print(string.format("demo: role %d blood bar at 0.6", targetId))
end

local function attack(heroId, targetId)
    print(string.format("demo: role %d attacks role %d", heroId, targetId))
    -- Bind type 2 (the caster's local space), type 7 (the target's bone).
    EffectExtend.CreateSkillEffect(effectRecord(AuraEffect, 6002, "fx_aura", 2, 1.5), heroId, 0, 0, 0, 0,
        function(id) print(string.format("demo: effect %d (aura) ended", id)) end,
        function(id) print(string.format("demo: effect %d (aura) on role %d", id, heroId)) end)
    EffectExtend.CreateSkillEffect(effectRecord(HitEffect, 6001, "fx_hit_body", 7, 1.0), heroId, targetId, 0, 0, 0,
        function(id) print(string.format("demo: effect %d (hit) ended", id)) end,
        function(id)
            print(string.format("demo: effect %d (hit) on role %d, bone body", id, targetId))
            land(heroId, targetId)
        end)
end

-- A bullet of the hero's, fired from beside it after the target.
local function fire(heroId, targetId)
    local bullet = EntityExtend.GetRoleData()
    bullet.ID = BulletId
    bullet.Name = "demo bullet"
    bullet.type = 18
    bullet.MasterId = heroId
    bullet.MoveSpeed = 8
    bullet.SkinId = BulletModel
    EntityExtend.create(bullet, function(id)
        print(string.format("demo: bullet %d fired at role %d", id, targetId))
        EntityExtend.Kick(id, 3, 1, 2)
        EntityExtend.GoToTarget(id, targetId)
    end)
end

-- Command 15: a bullet's arrival.
function fight.OnMoveReached(id, success)
    if id == BulletId then
        print(string.format("demo: bullet %d reached role %d: %s", id, TargetId, tostring(success)))
    end
end

-- Called with the hero's id once it is created.
function fight.Start(heroId)
    local target = EntityExtend.GetRoleData()
    target.ID = TargetId
    target.Name = "demo target"
    target.type = 2  -- a monster
    target.SkinId = 2001
    EntityExtend.create(target, function(id)
        print(string.format("demo: role %d created (%s, model %d)", id, target.Name, target.Model.ID))
        EntityExtend.Kick(id, 9, 0, 2)
        attack(heroId, id)
        fire(heroId, id)
    end)
end

return fight
