// The part base. A part asks the pools for its template once (init); the handler it gives is
// bound to the part through a weak reference, so the pools never call into a part that is
// gone, and withdrawing it (Dispose) finds the same handler again by identity.
#include "presentation/billboard/BasePart.h"

#include "core/scene/LayerHelper.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/billboard/BaseBillboardWidget.h"
#include "resources/pools/PoolMgr.h"

// Built on first use and then shared by all parts. The lazy ".*?" ends the match at the first ">";
// a greedy one would run on to the last ">" of the line and take the name along with the tag.
const VelaUtils::Regex& BasePart::nameTagRegex() {
    static const VelaUtils::Regex regex("<color.*?>");
    return regex;
}
const VelaUtils::Regex& BasePart::nameEndTagRegex() {
    static const VelaUtils::Regex regex("</color>");
    return regex;
}
const VelaUtils::Regex& BasePart::nameSizeTagRegex() {
    static const VelaUtils::Regex regex("<size.*?>");
    return regex;
}
const VelaUtils::Regex& BasePart::nameEndSizeTagRegex() {
    static const VelaUtils::Regex regex("</size>");
    return regex;
}

// Refuses ".." anywhere, so "a..b" fails too, as well as a leading "/", a backslash or a NUL. A
// "/" further in is allowed and reaches subfolders. An empty name passes, so callers test for it
// themselves.
bool BasePart::IsSafeName(const std::string& name) {
    const bool bad = name.find("..") != std::string::npos || (!name.empty() && name.front() == '/') ||
                     name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
    if (bad) engine::Debug::LogError("billboard: refused the template name '" + name + "' (it must stay below " + TITILE + ")");
    return !bad;
}

BasePart::BasePart(BaseBillboardWidget* widget, BillboardType ptype) : _Ptype(ptype) {
    if (widget) {
        _root = engine::Ref<engine::Transform>(widget->Target());
        _parent = engine::Ref<engine::Object>(widget);
    }
}

// Kept apart from the constructor because AbsRes is virtual: called from there, it would not reach
// the subclass's override.
void BasePart::construct(BaseBillboardWidget* widget) {
    absRes = AbsRes();
    if (widget && widget->Role()) Attach(widget->Role()->ID());
}

BaseBillboardWidget* BasePart::parent() const { return dynamic_cast<BaseBillboardWidget*>(_parent.get()); }

// After Dispose the parent is gone and this does nothing.
void BasePart::startResort() const {
    if (BaseBillboardWidget* widget = parent()) widget->startResort();
}

engine::Transform* BasePart::Target() const { return _target.get(); }

engine::GameObject* BasePart::targetObject() const {
    engine::Transform* t = _target.get();
    return t ? t->gameObject() : nullptr;
}

bool BasePart::isVisible() {
    engine::GameObject* go = targetObject();
    return go && go->activeSelf();
}

void BasePart::setLocalPostion(engine::Vector3 pos) {
    if (engine::Transform* t = _target.get()) t->SetLocalPosition(pos);
}

// The flag is kept even without a template; handle calls setMask on arrival, so an early mask
// still takes effect.
void BasePart::SetBodyMask(bool isMask) {
    _isMask = isMask;
    if (_target) setMask();
}

int32_t BasePart::maskLayer() const { return _isMask ? LayerHelper::NoMainCamera() : LayerHelper::Title(); }

void BasePart::setMask() {
    if (engine::GameObject* go = targetObject()) go->SetLayer(maskLayer());
}

float BasePart::getRealHeight(float height) {
    engine::Transform* root = _root.get();
    if (!root) return height;
    // The first non-zero result is kept and returned from then on, whatever height is passed, so
    // the root's scale, which changes with the camera distance, does not alter it between
    // arrangements.
    if (_hight != 0) return _hight;
    const float scaleY = root->localScale().y;
    // Takes the root's scale out of the measured height: 0.3 at scale 0.5 gives 0.6. A zero scale
    // leaves the height undivided.
    _hight = scaleY != 0 ? height / scaleY : height;
    return _hight;
}

// Needs absRes from construct; while that is empty, load treats the part as one without a
// template.
void BasePart::init() {
    load(absRes, false, poolType_, VelaBundle::PoolUseType::None, 5, 3);
}

void BasePart::load(const std::string& name, bool isBuildIn, VelaBundle::PoolType type, VelaBundle::PoolUseType putype,
                    int32_t userInterval, int32_t poolCount) {
    if (name.empty() || !IsSafeName(name)) {
        // No template to ask for: the part stays without one and still counts as arrived.
        handle(name, false, nullptr);
        return;
    }
    // The flag and the url are set before Create, since the answer may come inside that call; set
    // afterwards, _isLoad would stay true for a finished load.
    _isLoad = true;
    resUrl = TITILE + name;
    handler_ = VelaBundle::PoolObjHandler::Bind(shared_from_this(), &BasePart::handle);
    VelaBundle::PoolMgr::Create(resUrl, handler_, isBuildIn, type, putype, userInterval, poolCount);
}

void BasePart::handle(const std::string& /*name*/, bool /*isScuss*/, engine::GameObject* go) {
    _isLoad = false;
    engine::Transform* root = _root.get();
    if (!root) {
        // Disposed meanwhile: the template goes straight back and nothing is reported.
        if (go) VelaBundle::PoolMgr::Destroy(go);
        return;
    }
    if (go) {
        // Stored first, because initilize and setMask below both work through the target.
        _target = engine::Ref<engine::Transform>(go->transform());
        // Applies a setActive made before the template arrived, which could only be remembered.
        go->SetActive(_isActive);
        initilize();
        setMask();
        go->transform()->SetParent(root, false);
    } else {
        engine::Debug::LogWarning("billboard part " + std::to_string(static_cast<int32_t>(_Ptype)) +
                                     ": no template '" + resUrl + "'");
    }
    // Reported after a failure too: the widget arranges its rows only once as many kinds have
    // reported as it has parts.
    if (BaseBillboardWidget* widget = parent()) widget->onLoad(_Ptype);
}

void BasePart::setActive(bool isActive) {
    _isActive = isActive;
    if (_isinitilize)
        if (engine::GameObject* go = targetObject()) go->SetActive(isActive);
}

void BasePart::Dispose() {
    // Only a request still under way is withdrawn; a template that has arrived goes back to its
    // pool below.
    if (_isLoad && !resUrl.empty()) VelaBundle::PoolMgr::UnCreate(resUrl, handler_);
    _isLoad = false;
    if (engine::GameObject* go = targetObject()) VelaBundle::PoolMgr::Destroy(go);
    // With the root gone, handle returns a late template to the pool. Since the references are
    // cleared, a second Dispose finds nothing left to release.
    _root.Reset();
    _target.Reset();
    _parent.Reset();
}

// Looked up by ID on each call and not held, first among the EntityMgr roles and then among the
// static ones. Callers must expect null when neither has the role.
Actor* BasePart::actor() const {
    if (Actor* a = EntityMgr::Roles().GetRole(_roleId)) return a;
    return StaticEntityMgr::Roles().GetRole(_roleId);
}

// Searches in the same order as actor, so both prefer the same registry.
std::shared_ptr<RoleData> BasePart::actorData() const {
    if (auto d = EntityMgr::Roles().GetData(_roleId)) return d;
    return StaticEntityMgr::Roles().GetData(_roleId);
}
