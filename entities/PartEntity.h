#pragma once
// The role whose look is assembled from parts: a body model plus parts hung on its bind points
// (mount, magic weapon, wing, weapon, guard), each loaded and bound on its own and kept in step
// with body changes, merges and mounting.
//
// Life: the body spawns -> built and initialised -> the parts are created (CreateParts) and
// each loads its model -> body changes unbind the parts before the new body is placed and
// bind them again after -> disposePart. During a merge part changes other than mount and guard
// are held (the latest per kind) and applied after the next successful body change. Parts are
// made through RolePartFactory; without a registered maker the entity has none. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "entities/Role.h"
#include "platform/engine/math/Quaternion.h"
#include "presentation/parts/PartFlags.h"
#include "presentation/parts/RolePartBase.h"

class MountPart;
class WeaponPart;

class PartEntity : public Role {
public:
    using PartLoadHandle = std::function<void(bool success)>;

    // ---- the body as others see it ----
    // The mount's body while a mount part carries one, else the role's own model.
    engine::GameObject* Prefab() const override;
    // Likewise the mount's animator, else the role's own.
    AnimatorWidget* TheAnimator() const override;
    // Always the role's own animator widget.
    virtual AnimatorWidget* GetAnimator() const;

    // ---- parts ----
    // Stores the part under its flag, replacing one already there; null is ignored.
    virtual void AddPart(std::shared_ptr<RolePartBase> part);
    virtual RolePartBase* GetPart(PartFlags flags) const;
    // The part under Weapon when it is a WeaponPart / under Mount when it is a MountPart.
    virtual WeaponPart* WeaponPartEntity() const;
    virtual MountPart* MountPartPartEntity() const;
    // A mount part exists and shows a model.
    bool GetIsMount() const;
    const std::map<PartFlags, std::shared_ptr<RolePartBase>>& Parts() const { return parts; }
    // Part changes held during a merge, by flag.
    const std::map<PartFlags, int32_t>& HeldPartChanges() const { return willAddPartDic; }

    // CreateParts, then every part loads its model.
    virtual void loadPart();
    virtual void onPartLoad(PartFlags /*flag*/) {}
    // Every part gets UnPart, then the map is emptied.
    virtual void disposePart();
    virtual void unBind(bool isReset);
    // Every part binds, then the body takes back the rotation saved before the body change.
    virtual void Bind();

    // Shows another body: the record's fashion id becomes modelId (0 or less: the skin) and
    // the model is reloaded; on success the parts find their bind points again and the held
    // changes are applied. To the body already shown, the held changes are applied at once.
    virtual void ChangeBody(int32_t modelId);
    // Body: ChangeBody. A stored part: held during a merge (not Mount or Guard), else its
    // ChangePart. No such part: Weapon sets the record's WeaponId, Wing its WingId.
    virtual void ChangePart(PartFlags flags, int32_t modelId);
    // Body: ChangeBody(0). Otherwise the part's UnPart, and a held change of that kind is
    // forgotten.
    virtual void UnPart(PartFlags flags);

    // The second idle stance when the record asks for it (isIdle2, MainJob not 1) and a weapon
    // is bound; the animator replays idle or run when the stance changed. Nothing while mounted
    // or without an animator.
    virtual void ChangeAnimatorStand();

    // The controller takes the height (centre half way up) and the billboard the height.
    void ChangeBodyHight(float height);
    // The billboard's ChangeHight (height, offset), when there is a billboard.
    void ChangeBillboard(float height, float offset);
    void RecordMountInfo(int64_t copilotId, int32_t sitStyle) {
        copilotID = copilotId;
        this->sitStyle = sitStyle;
    }
    int64_t GetRecordCopilotID() const { return copilotID; }
    int32_t GetRecordSitStyle() const { return sitStyle; }

    // Called after every reload completion with its result.
    void SetPartLoadHandle(PartLoadHandle handle) { _partLoadHandle = std::move(handle); }
    const PartLoadHandle& GetPartLoadHandle() const { return _partLoadHandle; }

    // ---- overrides ----
    void ChangeToTransparent() override;
    void ChangeToNormal() override;
    // Lua command 4 / 5 / 24, then the weapon part's operation of the same name.
    void onAttack(int64_t skillGUID) override;
    void onAttackComplete(int64_t skillGUID) override;
    void InIdle() override;
    void onChangeDazuo() override;
    void onChangeMainJob() override;
    void onRoleSpawned(engine::GameObject* object) override;
    void onReloadRole(const std::string& name, bool success, engine::GameObject* object) override;
    void onReloadRoleComplete(bool success) override;
    // disposePart, then the role's disposal.
    void Dispose() override;

protected:
    PartEntity() = default;
    // Nothing here: EntityRole and the leaves add their parts.
    virtual void CreateParts() {}
    // Idle, Run, Sit and AnyMotion.
    void createFSMState() override;
    // The held changes go to their parts, then they are cleared.
    void applyHeldParts();

    std::map<PartFlags, std::shared_ptr<RolePartBase>> parts;
    PartFlags specialPartFlag = PartFlags::Mount;
    std::map<PartFlags, bool> loadParts;
    engine::Quaternion oldDir = engine::Quaternion::identity();
    PartLoadHandle _partLoadHandle;
    std::map<PartFlags, int32_t> willAddPartDic;
    int64_t copilotID = 0;
    int32_t sitStyle = 0;
};
