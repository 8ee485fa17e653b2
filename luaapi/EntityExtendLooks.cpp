/*
 * Scripts name entities by id, and this code turns each id into a typed object through
 * EntityLookup before handing the work to that entity, its parts or a widget. Calls that touch one
 * dynamic entity go through dynamicDo, while those that join two entities fetch both with GetRole
 * and act once both are found. Bind publishes the members to Lua and also installs the hook by
 * which a cut-scene's clean-up reaches CreateShadow, so it must run before that clean-up. Apart
 * from that hook nothing is kept here between calls; lasting changes live in the entities, their
 * records and the shadow widget.
 */
#include "luaapi/EntityExtendLooks.h"

#include <algorithm>
#include <cmath>

#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityRole.h"
#include "entities/Pet.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/registry/EntityMgr.h"
#include "entities/monster/Monster.h"
#include "entities/player/NetPlayer.h"
#include "entities/statics/BombermanBombEntity.h"
#include "entities/statics/StaticEntity.h"
#include "entities/vehicle/NetWeddingCarEntity.h"
#include "entities/vehicle/ToyEntity.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/effects/RoleEffectArgs.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "presentation/parts/MountPart.h"
#include "presentation/parts/RolePartBase.h"
#include "world/camera/ShadowWidget.h"
#include "world/cutscene/StoryCGPoolMgr.h"

using EntityLookup::Registry;

namespace {

// The cast does no range check, so the script must pass a number that is a PartFlags value.
PartFlags part(int32_t ptype) { return static_cast<PartFlags>(ptype); }

// T decides which entities a call applies to: an id that belongs to another type is passed over,
// as with a Pet id given to changeRoleToBoss, which asks for Monster. Callers capture their
// arguments by reference, so f must not be kept beyond the call.
template <class T, class F>
void dynamicDo(int64_t id, F&& f) {
    EntityLookup::Do<T>(id, Registry::Dynamic, std::forward<F>(f));
}

// Walks from role to part to AnimatorWidget to engine Animator and stops at the first one that is
// absent. A trigger sent while a link is absent is dropped, not queued for later.
void triggerOnPart(int64_t id, PartFlags flags, const std::string& motion) {
    dynamicDo<EntityRole>(id, [&](EntityRole& role) {
        RolePartBase* p = role.GetPart(flags);
        AnimatorWidget* widget = p ? p->GetAnimator() : nullptr;
        if (engine::Animator* animator = widget ? widget->animator() : nullptr) animator->SetTrigger(motion);
    });
}

// The registry is a parameter so that the dynamic and the static layer members share one recursive
// change.
void layerOf(int64_t id, Registry from, int32_t layer) {
    EntityLookup::Do<Actor>(id, from, [&](Actor& a) { LayerHelper::SetLayerRecursively(a.gameObject(), layer); });
}

uint8_t glowByte(float v) {
    // NaN is tested first because std::clamp compares with less-than, which is false for NaN, so
    // NaN would pass through and its conversion to a byte would be undefined.
    float c = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // The clamp keeps the product within 0..255, so the cast cannot overflow. For example 0.5
    // gives 127.5, which rounds to the even 128.
    return static_cast<uint8_t>(std::nearbyint(c * 255.0f));  // the default rounding: halves to even
}

}  // namespace

void EntityExtendLooks::ChangePart(int64_t id, int32_t ptype, int32_t value, int32_t sitStyle) {
    dynamicDo<EntityRole>(id, [&](EntityRole& role) {
        // The style is stored before the part change starts, so code that reads the record during
        // the change sees the new value. Zero or a negative number keeps the style already stored.
        if (sitStyle > 0)
            if (std::shared_ptr<RoleData> record = role.Data()) record->SitStyle = sitStyle;
        role.ChangePart(part(ptype), value);
    });
}

void EntityExtendLooks::UnPart(int64_t id, int32_t ptype) {
    dynamicDo<EntityRole>(id, [&](EntityRole& role) { role.UnPart(part(ptype)); });
}

void EntityExtendLooks::SetCopilot(int64_t masterId, int64_t copilotId, int32_t sitStyle, float mhight,
                                   float chight) {
    EntityRole* master = EntityLookup::GetRole<EntityRole>(masterId);
    EntityRole* copilot = EntityLookup::GetRole<EntityRole>(copilotId);
    // Both roles must exist at this moment; if either is missing, nothing is seated and nothing is
    // recorded for later.
    if (!master || !copilot) return;
    // dynamic_cast yields null for a null part as well as for one of another type, so both cases
    // take the recording branch below.
    if (auto* mount = dynamic_cast<MountPart*>(master->GetPart(PartFlags::Mount))) {
        mount->SetCopilot(copilotId, sitStyle);
        master->ChangeBillboard(mhight, 0);
        copilot->ChangeBillboard(chight, 0);
    } else {
        // The two heights are not part of what is recorded, so on this path neither billboard is
        // changed by this call.
        master->RecordMountInfo(copilotId, sitStyle);
    }
}

void EntityExtendLooks::RemoveCopilot(int64_t id) {
    dynamicDo<EntityRole>(id, [](EntityRole& role) {
        if (auto* mount = dynamic_cast<MountPart*>(role.GetPart(PartFlags::Mount))) mount->RemoveCopilot();
    });
}

void EntityExtendLooks::SetRideWeddingCar(int64_t playerId, int64_t carId, int32_t sitStyle, const std::string& point,
                                          float hight) {
    EntityRole* player = EntityLookup::GetRole<EntityRole>(playerId);
    NetWeddingCarEntity* car = EntityLookup::GetRole<NetWeddingCarEntity>(carId);
    if (!player || !car) return;
    // As in ChangePart, the record gets the style before the car seats the player. The car is
    // given sitStyle as it came, even when it is zero or less and the record stays as it was.
    if (sitStyle > 0)
        if (std::shared_ptr<RoleData> record = player->Data()) record->SitStyle = sitStyle;
    car->SetRideWeddingCar(player, sitStyle, point);
    player->ChangeBillboard(hight, 0);
}

void EntityExtendLooks::ToDownWeddingCar(int64_t carId) {
    dynamicDo<NetWeddingCarEntity>(carId, [](NetWeddingCarEntity& car) { car.RemoveCustomers(); });
}

void EntityExtendLooks::AddToyPlayer(int64_t playerId, int64_t toyId, int32_t pos) {
    EntityRole* player = EntityLookup::GetRole<EntityRole>(playerId);
    ToyEntity* toy = EntityLookup::GetRole<ToyEntity>(toyId);
    // Boarding needs the player object itself, so both entities have to be present.
    if (player && toy) toy->AddCustomer(player, pos);
}

void EntityExtendLooks::RemoveToyPlayer(int64_t playerId, int64_t toyId, int32_t pos) {
    // Only the toy is looked up and the player goes along as an id, so a seat can be cleared even
    // after the player's entity has left the registry.
    dynamicDo<ToyEntity>(toyId, [&](ToyEntity& toy) { toy.RemoveCustomer(playerId, pos, false); });
}

void EntityExtendLooks::PlayChangeBody(int64_t id, int32_t skinId,
                                       const std::optional<LuaBind::FunctionRef>& complete) {
    dynamicDo<EntityRole>(id, [&](EntityRole& role) {
        // An empty handle is set on the role when no live callback is given, so that one left by
        // an earlier call is replaced instead of firing for this body.
        PartEntity::PartLoadHandle handle;
        // The function reference is copied into the lambda because the load may finish after this
        // call has returned, when the argument behind complete is gone.
        if (complete && complete->IsAlive()) handle = [fn = *complete](bool success) { fn.Call(success); };
        // The handle goes in before ChangeBody, so a load that finishes inside that call already
        // finds it.
        role.SetPartLoadHandle(std::move(handle));
        role.ChangeBody(skinId);
    });
}

void EntityExtendLooks::ChangeStaticBody(int64_t id, int32_t skinId) {
    EntityLookup::Do<StaticEntity>(id, Registry::Static, [&](StaticEntity& e) { e.ChangeBody(skinId); });
}

void EntityExtendLooks::SetPPTBombInfo(int64_t id, int32_t top, int32_t bottom, int32_t left, int32_t right,
                                       engine::Vector3 bombPos, engine::Vector3 rowPos, engine::Vector3 colPos) {
    EntityLookup::Do<BombermanBombEntity>(id, Registry::Static, [&](BombermanBombEntity& bomb) {
        bomb.changeRenderInfo(top, bottom, left, right, bombPos, rowPos, colPos);
    });
}

void EntityExtendLooks::DoMWAni(int64_t id, const std::string& motion) {
    triggerOnPart(id, PartFlags::MagicWeapon, motion);
}
void EntityExtendLooks::DoMountAni(int64_t id, const std::string& motion) { triggerOnPart(id, PartFlags::Mount, motion); }

void EntityExtendLooks::SetMagicWeaponActive(int64_t id, bool active) {
    dynamicDo<NetPlayer>(id, [&](NetPlayer& p) { p.SetMagicWeaponActive(active); });
}
void EntityExtendLooks::SetGuardActive(int64_t id, bool active) {
    dynamicDo<NetPlayer>(id, [&](NetPlayer& p) { p.SetGuardActive(active); });
}
void EntityExtendLooks::IsStopPetAI(int64_t petId, bool stop) {
    dynamicDo<Pet>(petId, [&](Pet& p) { p.StopAI(stop); });
}
void EntityExtendLooks::changeRoleToBoss(int64_t id) {
    dynamicDo<Monster>(id, [](Monster& m) { m.changeToBoss(); });
}

void EntityExtendLooks::ChangeMaterial(int64_t id, const std::string& shader, const std::string& color1,
                                       const std::string& color2) {
    dynamicDo<Actor>(id, [&](Actor& a) {
        // Both colours arrive as text and are parsed on every call; SelectedColor parses its text
        // the same way.
        a.ChangeMaterial(shader, GameUtil::StringToColor32(color1), GameUtil::StringToColor32(color2));
    });
}

void EntityExtendLooks::SelectedColor(int64_t id, const std::string& color) {
    dynamicDo<Actor>(id, [&](Actor& a) { a.SelectorColor(GameUtil::StringToColor32(color)); });
}

void EntityExtendLooks::Selected(int64_t id, bool selected) {
    dynamicDo<Actor>(id, [&](Actor& a) { a.Selected(selected); });
}

// Channels are converted independently: (0.5, 2, -1, 1) becomes the bytes 128, 255, 0, 255.
engine::Color32 EntityExtendLooks::GlowBytes(float r, float g, float b, float a) {
    return {glowByte(r), glowByte(g), glowByte(b), glowByte(a)};
}

void EntityExtendLooks::EyeGlowColor(int64_t id, float r, float g, float b, float a) {
    dynamicDo<Actor>(id, [&](Actor& actor) { actor.EyeGlowColor(GlowBytes(r, g, b, a)); });
}

void EntityExtendLooks::SetBodyMask(int64_t id, bool masked) {
    dynamicDo<Actor>(id, [&](Actor& a) { a.SetBodyMask(masked); });
}
void EntityExtendLooks::SetBodyMaskAll(int64_t id, bool masked) {
    dynamicDo<Actor>(id, [&](Actor& a) { a.SetBodyMaskAll(masked); });
}
void EntityExtendLooks::ChangeToTransparent(int64_t id) {
    dynamicDo<Actor>(id, [](Actor& a) { a.ChangeToTransparent(); });
}
void EntityExtendLooks::ChangeToNormal(int64_t id) {
    dynamicDo<Actor>(id, [](Actor& a) { a.ChangeToNormal(); });
}

void EntityExtendLooks::PlayEffect(int64_t id, int32_t effectType, float dur) {
    dynamicDo<Role>(id, [&](Role& role) {
        // A role without an effect widget plays nothing. The type number is cast unchecked, and
        // dur is the sole argument handed to the effect.
        if (RoleEffectWidget* widget = role.Effect())
            widget->PlayEffectImm(static_cast<RoleEffectType>(effectType), RoleEffectArgs::create({dur}));
    });
}

void EntityExtendLooks::changeRoleLayer(int64_t id, int32_t layer) { layerOf(id, Registry::Dynamic, layer); }
void EntityExtendLooks::changeStaticRoleLayer(int64_t id, int32_t layer) { layerOf(id, Registry::Static, layer); }
void EntityExtendLooks::ChangeLayer(int64_t id, int32_t layer) {
    // Unlike the two members above, this leaves the extent of the change to Actor::ChangeLayer and
    // does not call the recursive helper itself.
    dynamicDo<Actor>(id, [&](Actor& a) { a.ChangeLayer(layer); });
}

void EntityExtendLooks::CreateShadow(int64_t id) {
    dynamicDo<Role>(id, [](Role& role) {
        // The offset for roles is fixed at (0, 10, 8); a caller that needs another one uses
        // CreateShadowByTransform directly.
        if (engine::Transform* t = role.Transform()) CreateShadowByTransform(t, 0, 10, 8);
    });
}

void EntityExtendLooks::CreateShadowByTransform(engine::Transform* transform, float rx, float ry, float rz) {
    // The object is looked up by name on each call and no pointer is held here, so a shadow
    // destroyed in the meantime leaves nothing stale behind.
    engine::GameObject* object = engine::GameObject::Find("Shadow");
    ShadowWidget* shadow = object ? object->GetComponent<ShadowWidget>() : nullptr;
    // A missing object, or one without its widget, is set up as a new shadow would be.
    if (!shadow)
        ShadowWidget::CreateShadow(transform, {rx, ry, rz}, 0);
    else
        shadow->SetTarget(transform, {rx, ry, rz}, 0);
}

void EntityExtendLooks::ActiveShadowWidget(bool on) {
    // Switches an existing shadow only; with no instance the request is dropped and no shadow is
    // created.
    if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(on);
}

// The hook's lambda reads PlayerID when it runs, not when Bind does, so the shadow goes to whoever
// is the main player at clean-up time.
void EntityExtendLooks::Bind(lua_State* L) {
    using L_ = EntityExtendLooks;
    // A cut-scene's clean-up gives the main player his ground shadow back through this facade.
    StoryCGPoolMgr::SetShadowHook([] { CreateShadow(EntityMgr::Roles().PlayerID); });
    // Scripts call members by these strings, so changing one breaks its callers while renaming a
    // C++ method does not. GlowBytes is left out of the list: only C++ code can call it.
    LuaBind::Facade(L, "EntityExtend")
        .Function("ChangePart", &L_::ChangePart)
        .Function("UnPart", &L_::UnPart)
        .Function("SetCopilot", &L_::SetCopilot)
        .Function("RemoveCopilot", &L_::RemoveCopilot)
        .Function("SetRideWeddingCar", &L_::SetRideWeddingCar)
        .Function("ToDownWeddingCar", &L_::ToDownWeddingCar)
        .Function("AddToyPlayer", &L_::AddToyPlayer)
        .Function("RemoveToyPlayer", &L_::RemoveToyPlayer)
        .Function("PlayChangeBody", &L_::PlayChangeBody)
        .Function("ChangeStaticBody", &L_::ChangeStaticBody)
        .Function("SetPPTBombInfo", &L_::SetPPTBombInfo)
        .Function("DoMWAni", &L_::DoMWAni)
        .Function("DoMountAni", &L_::DoMountAni)
        .Function("SetMagicWeaponActive", &L_::SetMagicWeaponActive)
        .Function("SetGuardActive", &L_::SetGuardActive)
        .Function("IsStopPetAI", &L_::IsStopPetAI)
        .Function("changeRoleToBoss", &L_::changeRoleToBoss)
        .Function("ChangeMaterial", &L_::ChangeMaterial)
        .Function("SelectedColor", &L_::SelectedColor)
        .Function("Selected", &L_::Selected)
        .Function("EyeGlowColor", &L_::EyeGlowColor)
        .Function("SetBodyMask", &L_::SetBodyMask)
        .Function("SetBodyMaskAll", &L_::SetBodyMaskAll)
        .Function("ChangeToTransparent", &L_::ChangeToTransparent)
        .Function("ChangeToNormal", &L_::ChangeToNormal)
        .Function("PlayEffect", &L_::PlayEffect)
        .Function("changeRoleLayer", &L_::changeRoleLayer)
        .Function("changeStaticRoleLayer", &L_::changeStaticRoleLayer)
        .Function("ChangeLayer", &L_::ChangeLayer)
        .Function("CreateShadow", &L_::CreateShadow)
        .Function("CreateShadowByTransform", &L_::CreateShadowByTransform)
        .Function("ActiveShadowWidget", &L_::ActiveShadowWidget);
}
