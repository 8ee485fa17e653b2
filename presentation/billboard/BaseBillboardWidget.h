#pragma once
// The billboard above a role's head: a component on its own scene object "Billboard", a child
// of the role's object at the role's billboard height. It turns to face the camera and shrinks
// as the camera comes close (0.1 at the camera, full size from _zoom = 10 units, left as it is
// beyond 48), and holds the parts keyed by kind, stacked in rows bottom to top.
//
// The part map keeps insertion order (loading, masks and disposal follow it). Rows are arranged
// once every part has reported its template (onLoad), in the late step of a frame in which an
// arrangement was asked for (startResort), and only while the widget is enabled: it is enabled
// exactly while some part is visible, so a billboard with nothing to show neither turns nor
// arranges. The subclasses only choose the parts and rows (CreateParts). Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entities/IActorBillboard.h"
#include "platform/engine/scene/Component.h"
#include "presentation/billboard/BasePart.h"
#include "presentation/billboard/IPartLayout.h"

class Actor;

class BaseBillboardWidget : public engine::Component, public IActorBillboard {
public:
    using PartList = std::vector<std::pair<BillboardType, std::shared_ptr<BasePart>>>;
    static constexpr float kMaxDistance = 48.0f;

    engine::Transform* Target() const { return _target.get(); }
    Actor* Role() const;
    engine::Transform* CameraTransform();

    virtual void Attach(Actor* role);
    void ChangeHight(float hight) override;
    void ChangeHight(float hight, float offset) override;
    void ChangeHight(float offsetX, float hight, float offsetZ) override;
    engine::Vector3 getPos() const override;
    virtual void CreateParts();
    virtual void AddLayout(const std::shared_ptr<IPartLayout>& layout);
    virtual void AddPart(const std::shared_ptr<BasePart>& part);
    virtual BasePart* getPart(BillboardType ptype) const;
    void setColor(BillboardType ptype, const std::string& color) override;
    void setColorHex(BillboardType ptype, const std::string& color) override;
    void setSize(BillboardType ptype, int32_t s) override;
    void setAni(BillboardType ptype, bool isPlay) override;
    void changeShader(BillboardType ptype) override;
    void setBillboardActive(BillboardType ptype, bool isActive) override;
    virtual void reSort();
    void set(BillboardType ptype, const std::string& s) override;
    void startResort() override;
    void add(BillboardType ptype, const std::string& s) override;
    void remove(BillboardType ptype, const std::string& s) override;
    void refresh(BillboardType ptype) override;
    void Load() override;
    // A part's template was handled (also when its load failed).
    virtual void onLoad(BillboardType ptype);
    void SetBodyMask(bool isMask) override;
    void SetBodyMaskAll(bool isMask) override;
    virtual void disposePart();
    virtual bool isVisible() const;
    // Disposes every part, forgets the role and the nodes, and destroys the billboard's object
    // (at the end of the frame). Idempotent.
    void Dispose() override;
    bool setPartSpeed(BillboardType ptype, float speed) override;
    void OnActiveBillboard() override;

    const PartList& Parts() const { return _parts; }
    const std::vector<std::shared_ptr<IPartLayout>>& Layouts() const { return layoutLst; }
    size_t LoadedCount() const { return loadParts.size(); }
    bool IsResortPending() const { return isResort; }
    // How many arrangements have run (the first also logs one line).
    int32_t ResortCount() const { return resortCount_; }
    bool IsDisposed() const { return disposed_; }
    engine::Vector3 Scale() const { return _scale; }
    float bhight = 0;
    float bZoffset = 0;
    float bXoffset = 0;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    // The part made for the kind, added and returned (for the rows).
    template <class T, class... A>
    std::shared_ptr<T> addNew(A&&... args) {
        auto part = BasePart::Make<T>(this, std::forward<A>(args)...);
        AddPart(part);
        return part;
    }
    // A one-element row (none: no row).
    void addRow(const std::shared_ptr<IPartElement>& element);
    // A centre row; empty slots take no place.
    void addCenterRow(const std::shared_ptr<IPartElement>& leftMost, const std::shared_ptr<IPartElement>& left,
                      const std::shared_ptr<IPartElement>& center, const std::shared_ptr<IPartElement>& right);
    // The monster's parts and rows (shared by the entity and city-dragon billboards).
    void createEntityParts();

    float _zoom = 10;
    engine::Vector3 _scale = engine::Vector3::one();
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Component> _role;
    engine::Ref<engine::Transform> _cameraTransform;
    PartList _parts;
    std::vector<BillboardType> loadParts;
    std::vector<std::shared_ptr<IPartLayout>> layoutLst;
    bool isResort = false;

private:
    void logArranged(float height) const;
    int32_t resortCount_ = 0;
    bool disposed_ = false;
};
