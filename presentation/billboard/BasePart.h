#pragma once
// The base of every billboard part: one template object taken from the object pools (under
// "prefabs/ui/title/"), measured for the billboard's rows, following the role's mask, and
// keeping every value the scripts send before the template has arrived, applied when it is
// set up.
//
// Life: constructed (values stored) -> loading (init, asked by the billboard's Load) -> set up
// (handle received the template) -> disposed. The pool may answer inside init. A part is held
// by shared_ptr (Make); the pool and timer callbacks hold it weakly, so an answer that comes
// after the part is gone does nothing. The part reaches its role through the registries by id.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "core/text/Regex.h"
#include "entities/BillboardType.h"
#include "entities/data/RoleData.h"
#include "platform/engine/scene/Object.h"
#include "presentation/billboard/IPartElement.h"
#include "resources/pools/PoolTaskHandle.h"
#include "resources/pools/PoolType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;
class BaseBillboardWidget;

class BasePart : public IPartElement, public std::enable_shared_from_this<BasePart> {
public:
    // The folder of every part template.
    static inline const std::string TITILE = "prefabs/ui/title/";
    // The tags a name text is shown without, compiled once.
    static const VelaUtils::Regex& nameTagRegex();         // "<color.*?>"
    static const VelaUtils::Regex& nameEndTagRegex();      // "</color>"
    static const VelaUtils::Regex& nameSizeTagRegex();     // "<size.*?>"
    static const VelaUtils::Regex& nameEndSizeTagRegex();  // "</size>"
    // Whether a template or appellation name is a plain asset key below TITILE: no "..", no
    // leading "/", no backslash or NUL. Logs the refusal.
    static bool IsSafeName(const std::string& name);

    // A part of class T for the widget (its kind, template name and role id taken at once).
    template <class T, class... A>
    static std::shared_ptr<T> Make(BaseBillboardWidget* widget, A&&... args) {
        auto part = std::shared_ptr<T>(new T(widget, std::forward<A>(args)...));
        part->construct(widget);
        return part;
    }

    ~BasePart() override = default;

    // ---- IPartElement ----
    bool isMask() const override { return _isMask; }
    float Height() override { return 0; }
    float Width() override { return 0; }
    // The template has arrived and its object is active.
    bool isVisible() override;
    void setLocalPostion(engine::Vector3 pos) override;
    void SetBodyMask(bool isMask) override;

    // A world-unit height measured once: turned into billboard units through the billboard
    // node's local scale and kept in _hight for the part's life (the argument is then ignored);
    // the height itself when the billboard node is gone.
    virtual float getRealHeight(float height);
    // Whether getRealHeight has kept its height (and so ignores its argument): a part can then
    // skip measuring its renderer.
    bool hasRealHeight() const { return _hight != 0 && _root.get() != nullptr; }
    virtual float getRealWidth(float width) { return width; }
    virtual engine::Transform* Target() const;
    // The template's name below TITILE.
    virtual std::string AbsRes() const { return ""; }
    virtual void Attach(int64_t roleId) { _roleId = roleId; }
    // Asks the pools for TITILE + name; the answer reaches handle (maybe before this returns).
    virtual void load(const std::string& name, bool isBuildIn, VelaBundle::PoolType type,
                      VelaBundle::PoolUseType putype, int32_t userInterval, int32_t poolCount);
    // The template's arrival (go null: the load failed).
    virtual void handle(const std::string& name, bool isScuss, engine::GameObject* go);
    virtual void initilize() { _isinitilize = true; }
    // Withdraws a pending load, gives the template back to its pool, forgets the billboard.
    // Idempotent.
    virtual void Dispose();
    virtual void init();
    virtual void setColor(const std::string& /*s*/) {}
    virtual void setColorByHex(const std::string& /*s*/) {}
    virtual void setSize(int32_t /*size*/) {}
    virtual void setAni(bool /*isPlay*/) {}
    virtual void changeShader() {}
    virtual void setActive(bool isActive);
    // The template object's layer: "NoMainCamera" when masked, else "Title".
    virtual void setMask();
    virtual void set(const std::string& /*s*/) {}
    virtual void add(const std::string& /*s*/) {}
    virtual void remove(const std::string& /*s*/) {}
    virtual void refresh() {}
    virtual void setSpeed(float /*duration*/) {}

    // The role: the dynamic registry's, else the static one's; null when neither has it.
    Actor* actor() const;
    std::shared_ptr<RoleData> actorData() const;
    BillboardType Ptype() const { return _Ptype; }
    bool IsInitilize() const { return _isinitilize; }
    bool IsLoading() const { return _isLoad; }
    int64_t RoleId() const { return _roleId; }
    const std::string& ResUrl() const { return resUrl; }

protected:
    BasePart(BaseBillboardWidget* widget, BillboardType ptype);
    // The layer of an object by the mask: "NoMainCamera" or "Title".
    int32_t maskLayer() const;
    // The template's object, or null.
    engine::GameObject* targetObject() const;
    // The billboard, or null once it is gone.
    BaseBillboardWidget* parent() const;
    void startResort() const;

    std::string absRes;
    float _hight = 0;
    BillboardType _Ptype = BillboardType::None;
    bool _isinitilize = false;
    bool _isActive = true;
    bool _isLoad = false;
    int64_t _roleId = 0;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Object> _parent;  // the BaseBillboardWidget
    std::string resUrl;
    bool _isMask = false;
    VelaBundle::PoolType poolType_ = VelaBundle::PoolType::Global;

private:
    void construct(BaseBillboardWidget* widget);
    VelaBundle::PoolObjHandler handler_;
};
