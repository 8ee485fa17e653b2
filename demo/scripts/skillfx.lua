-- The fight through the skill, effect and sound facades: a moment after the fight starts the
-- hero measures its distance to the monster, finds a free point beside it and a dodge point
-- towards it, plays an effect on itself, flashes the hit colour on the monster, turns the monster's name on and plays a sound.

local skillfx = {}

local CasterEffect = 9
local function casterRecord()
    local data = EffectExtend.GetEffectData()
    data.uniqueID = CasterEffect
    data.id = 6001
    data.etype = 1
    data.bindtype = 0
    data.bundle = "fx_hit_body"
    data.duration = 0.5
    data.poolType = 2
    data.poolCount = 1
    data.poolUserInterval = 1
    return data
end

local function cast(heroId, targetId)
    local d = SkillExtend.RoleToRoleDistance(heroId, targetId)
    print(string.format("demo: skill facade: role %d is %.1f from role %d", heroId, d, targetId))
    local around = SkillExtend.GetPointByTargetAround(heroId, targetId)
    local dodge = SkillExtend.GetDodgePos(heroId, 1, targetId)
    print(string.format("demo: skill facade: point beside role %d at (%.1f, %.1f), dodge to (%.1f, %.1f)",
        targetId, around.x, around.z, dodge.x, dodge.z))
    EffectExtend.CreateSkillEffect(casterRecord(), heroId, heroId, 0, 0, 0,
        function(id) print(string.format("demo: effect %d (caster) ended", id)) end,
        function(id) print(string.format("demo: effect %d (caster) on role %d", id, heroId)) end)
    SkillExtend.HitColor("255,64,64,255", 2, targetId)
    print(string.format("demo: skill facade: hit colour flashed on role %d", targetId))
    EntityExtend.SetNameTitleActive(targetId, true)
    local uid = AudioExtend.PlayAudio("hit", 1, false)
    print(string.format("demo: sound facade play id %d, role %d playing: %s", uid, targetId,
        tostring(AudioExtend.EntityHasPlayAudio(targetId))))
end

function skillfx.Start(heroId, targetId)
    LuaExtend.SetCountDown(1.5, function() cast(heroId, targetId) end)
end

return skillfx
