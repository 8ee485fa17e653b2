#pragma once
// The scripts' entity facade (Lua "EntityExtend"), its look members: model parts, riders and
// passengers, body changes, part animations, colours and materials, masks and layers, and the
// one projected role shadow. Bind re-opens the facade.
//
// Roles are looked up as each member needs (the dynamic registry unless a member says static);
// a missing role, part or component does nothing. Static, no state; main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/lua/FunctionRef.h"

struct lua_State;
namespace engine {
class Transform;
}

class EntityExtendLooks {
public:
    // ---- parts and riders ----
    // A sitStyle above 0 goes to the role's record first.
    static void ChangePart(int64_t id, int32_t ptype, int32_t value, int32_t sitStyle);
    static void UnPart(int64_t id, int32_t ptype);
    // Seats the passenger on the master's loaded mount with both billboard heights, or records
    // it on the master for when the mount arrives.
    static void SetCopilot(int64_t masterId, int64_t copilotId, int32_t sitStyle, float mhight, float chight);
    static void RemoveCopilot(int64_t id);
    static void SetRideWeddingCar(int64_t playerId, int64_t carId, int32_t sitStyle, const std::string& point,
                                  float hight);
    static void ToDownWeddingCar(int64_t carId);
    static void AddToyPlayer(int64_t playerId, int64_t toyId, int32_t pos);
    static void RemoveToyPlayer(int64_t playerId, int64_t toyId, int32_t pos);
    // complete [opt] runs after every part reload of the role with its result.
    static void PlayChangeBody(int64_t id, int32_t skinId, const std::optional<LuaBind::FunctionRef>& complete);
    static void ChangeStaticBody(int64_t id, int32_t skinId);
    static void SetPPTBombInfo(int64_t id, int32_t top, int32_t bottom, int32_t left, int32_t right,
                               engine::Vector3 bombPos, engine::Vector3 rowPos, engine::Vector3 colPos);
    // The trigger on the animator of the magic weapon's or the mount's model.
    static void DoMWAni(int64_t id, const std::string& motion);
    static void DoMountAni(int64_t id, const std::string& motion);
    static void SetMagicWeaponActive(int64_t id, bool active);
    static void SetGuardActive(int64_t id, bool active);
    static void IsStopPetAI(int64_t petId, bool stop);
    static void changeRoleToBoss(int64_t id);

    // ---- colours, materials, masks and layers ----
    static void ChangeMaterial(int64_t id, const std::string& shader, const std::string& color1,
                               const std::string& color2);
    static void SelectedColor(int64_t id, const std::string& color);
    static void Selected(int64_t id, bool selected);
    // The glow colour as bytes: each channel clamped to 0..1, times 255, rounded to nearest
    // with halves to even.
    static engine::Color32 GlowBytes(float r, float g, float b, float a);
    static void EyeGlowColor(int64_t id, float r, float g, float b, float a);
    static void SetBodyMask(int64_t id, bool masked);
    static void SetBodyMaskAll(int64_t id, bool masked);
    static void ChangeToTransparent(int64_t id);
    static void ChangeToNormal(int64_t id);
    // A material effect of that type for dur seconds on the role.
    static void PlayEffect(int64_t id, int32_t effectType, float dur);
    // The role's object and its descendants on the layer, except objects on "TransparentFX"
    // and "Title".
    static void changeRoleLayer(int64_t id, int32_t layer);
    static void changeStaticRoleLayer(int64_t id, int32_t layer);
    static void ChangeLayer(int64_t id, int32_t layer);

    // ---- the shadow ----
    static void CreateShadow(int64_t id);
    // The one "Shadow" object of the game, made (or given its widget) when needed, aimed at the
    // node with that offset.
    static void CreateShadowByTransform(engine::Transform* transform, float rx, float ry, float rz);
    static void ActiveShadowWidget(bool on);

    static void Bind(lua_State* L);
};
