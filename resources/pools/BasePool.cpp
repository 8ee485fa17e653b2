// Layout: the pool's scene object (named with the display name) sits under the registry's
// pool root, 100000 units away from the scene; the template and every idle copy hang under
// it. The idle list is a deque taken from the front and given back to at the end, so the
// copy that waited longest goes out first. Copies out are tracked by instance id rather than
// counted blindly: a give-back of an idle copy, or of a copy this pool never handed out,
// cannot lower the count of copies in use, so the registry's limit rule (which spares pools
// with copies out) never destroys a pool whose copies are still in the scene.
#include "resources/pools/BasePool.h"

#include <algorithm>
#include <limits>

#include "core/timers/TimerMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolObj.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"

namespace VelaBundle {

BasePool::BasePool() = default;
BasePool::~BasePool() = default;

double BasePool::Now() { return VelaTimer::TimerMgr::GetNowTime(); }

void BasePool::StripClone(engine::GameObject* obj) {
    static const std::string kClone = "(Clone)";
    std::string name = obj->name();
    // The search resumes where the last cut was made, so repeated suffixes go too: in
    // "Hero(Clone)(Clone)" the first is cut at 4, the second then starts at 4 and is cut as well,
    // leaving "Hero".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
    obj->SetName(std::move(name));
}

double BasePool::LifeTime() const { return Now() - lastTimeStamp_; }

int32_t BasePool::UsedCount() {
    // Copies destroyed while they were out are dropped here, not when they die, so asking for the
    // count also changes out_. erase returns the next entry, which keeps the walk valid.
    for (auto it = out_.begin(); it != out_.end();) {
        if (it->second.IsLive()) ++it;
        else it = out_.erase(it);
    }
    return static_cast<int32_t>(out_.size());
}

engine::GameObject* BasePool::Root() const { return root_.get(); }
engine::GameObject* BasePool::Context() const { return context_.get(); }

bool BasePool::isIdle(const engine::GameObject* obj) const {
    return std::any_of(cacheObj_.begin(), cacheObj_.end(),
                       [obj](const engine::Ref<engine::GameObject>& idle) { return idle.get() == obj; });
}

void BasePool::recordAnimator(PoolObj* poolObj, engine::Animator* animator) {
    if (!poolObj || !animator) return;
    poolObj->AnimContorl = engine::Ref<engine::Animator>(animator);
    animator->SetLogWarnings(false);
    // Read before the animator is disabled; this is the state resetAnimator plays again. A hash of
    // 0 makes it skip that replay.
    poolObj->firstNameHash = animator->currentStateFullPathHash();
    animator->SetEnabled(false);
}

void BasePool::resetAnimator(PoolObj* poolObj) {
    engine::Animator* animator = poolObj ? poolObj->AnimContorl.get() : nullptr;
    if (!animator) return;
    animator->SetFloat("action", 0);
    animator->SetFloat("speed", 0);
    if (poolObj->firstNameHash != 0) {
        animator->Play(poolObj->firstNameHash, 0, 0);
        // A step of zero time applies the state just requested, so the copy is back at the start
        // of it before the animator is disabled below.
        animator->Update(0);
    }
    animator->SetEnabled(false);
}

void BasePool::SetPoolInfo(const std::shared_ptr<VelaAsset>& asset, engine::Transform* root, PoolType pType,
                           PoolUseType puType, int32_t liveMinutes, int32_t preCacheCount) {
    // The fields are filled before initialize because the steps after them read them: setResPsNum
    // takes its key from resId_, the pool's object is named with poolName_, and signAsset stamps
    // the path and types on the template and the copies. Without an asset the path is empty and
    // the base makes no template.
    resId_ = asset ? asset->resUrl : std::string();
    parent_ = engine::Ref<engine::Transform>(root);
    pType_ = pType;
    pUType_ = puType;
    liveMinutes_ = liveMinutes;
    preCacheCount_ = preCacheCount;
    setResPsNum();
    setLiveTime(liveMinutes);
    poolName_ = std::string("[") + PoolTypeName(pType) + "][" + PoolUseTypeName(puType) + "][" +
                std::to_string(liveMinutes) + "]" + resId_;
    initialize(asset);
}

// Multiplied in 64 bits so that the product cannot overflow before it is clamped: 5 gives 300000,
// 35791 gives 2147460000, while 35792 would give 2147520000 and so becomes 2147483647.
int32_t BasePool::MinutesToMs(int32_t minutes) {
    // Held to the int range: a configured live time too long for it means "as long as can be".
    const int64_t ms = static_cast<int64_t>(minutes) * 60000;
    return static_cast<int32_t>(std::clamp<int64_t>(ms, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void BasePool::setLiveTime(int32_t minutes) { preLiveTime_ = MinutesToMs(minutes); }

void BasePool::setResPsNum() {
    // A negative psNum_ means not looked up yet. The row's key is the last part of the path:
    // "model/hero/knight" is looked up as "knight", a path without a slash as it stands. A missing
    // row stores 0, so the lookup is not repeated.
    if (psNum_ >= 0) return;
    const size_t slash = resId_.rfind('/');
    const std::string key = slash == std::string::npos ? resId_ : resId_.substr(slash + 1);
    std::shared_ptr<ModelConfig> row = ConfMgr::Get<ModelConfig>(key);
    psNum_ = row ? row->PsNum : 0;
}

// The order matters: the template and the up-front copies are parented to root_, and the copies
// are made from the template. setContext and preLoad are virtual, so a subclass's versions run
// here; a call from the base constructor would not reach them.
void BasePool::initialize(const std::shared_ptr<VelaAsset>& asset) {
    lastTimeStamp_ = Now();
    engine::GameObject* object = engine::GameObject::Create(poolName_);
    if (object) {
        root_ = engine::Ref<engine::GameObject>(object);
        if (engine::Transform* parent = parent_.get()) object->transform()->SetParent(parent, false);
    }
    setContext(asset);
    preLoad();
}

void BasePool::setContext(const std::shared_ptr<VelaAsset>& asset) {
    // The early returns leave context_ as it was, empty at the first set-up. The pool still exists
    // then, but create logs an error and returns null.
    if (!asset) return;
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset->Content());
    if (!prefab || !prefab->root()) return;
    // Materials carry their shader by name, so there is nothing to re-find on editor platforms.
    engine::GameObject* copy = engine::Instantiate(prefab->root(), root_ ? root_->transform() : nullptr);
    if (!copy) return;
    StripClone(copy);
    // This is a virtual call, so what a subclass does when signing, such as switching particles
    // off, is done to the template before a copy is taken from it.
    signAsset(copy);
    context_ = engine::Ref<engine::GameObject>(copy);
}

void BasePool::preLoad() {
    preCache([this](engine::GameObject* obj) { onRecycle(obj, true); });
}

void BasePool::preCache(const std::function<void(engine::GameObject*)>& prepare) {
    if (preCacheCount_ <= 0) return;
    cacheObj_.clear();
    for (int32_t i = 0; i < preCacheCount_; ++i) {
        engine::GameObject* obj = create();
        // A failed copy ends the loop, but those made before it stay in the idle list. Up-front
        // copies are not entered in out_; they count as in use only once spawn hands them out.
        if (!obj) return;
        if (engine::GameObject* root = root_.get()) obj->transform()->SetParent(root->transform(), false);
        prepare(obj);
        cacheObj_.emplace_back(obj);
    }
}

std::shared_ptr<engine::Object> BasePool::getAsset(const std::string& /*name*/) { return nullptr; }

std::shared_ptr<engine::Object> BasePool::LoadAsset(const std::string& name) { return getAsset(name); }

void BasePool::signAsset(engine::GameObject* obj) {
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    // A PoolObj already present is reused, so signing again refreshes it and adds no second one.
    // ModelPool and NonePool call this first and rely on the component being there afterwards.
    if (!poolObj) poolObj = obj->AddComponent<PoolObj>();
    poolObj->userTime = Now();
    poolObj->ResId = resId_;
    poolObj->Trans = engine::Ref<engine::Transform>(obj->transform());
    poolObj->PType = pType_;
    poolObj->PUType = pUType_;
}

void BasePool::setPoolObjParticleSystem(PoolObj* poolObj, engine::GameObject* obj) {
    // The configured count only decides whether the hierarchy is searched at all. A filled list is
    // kept, so the search is not repeated for a copy whose systems are known.
    if (!poolObj || !obj || psNum_ <= 0 || !poolObj->ParticleSystems.empty()) return;
    for (engine::ParticleSystem* ps : obj->GetComponentsInChildren<engine::ParticleSystem>(true))
        poolObj->ParticleSystems.emplace_back(ps);
}

engine::GameObject* BasePool::create() {
    engine::GameObject* context = context_.get();
    if (!context || context->IsDestroyed()) {
        engine::Debug::LogError("Pool ResId:" + resId_ + " has no template to copy");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(context);
    if (!obj) return nullptr;
    StripClone(obj);
    signAsset(obj);
    return obj;
}

engine::GameObject* BasePool::spawn() {
    // Stamped on every request, even one that ends in null, while Recycle leaves it alone.
    // LifeTime therefore runs from the last request (or from set-up), not from the last give-back.
    lastTimeStamp_ = Now();
    engine::GameObject* obj = nullptr;
    if (!cacheObj_.empty()) {
        engine::Ref<engine::GameObject> first = cacheObj_.front();
        cacheObj_.pop_front();
        // Only the front copy is tried. If it was destroyed while idle, its entry is dropped and a
        // new copy is made, even when live ones wait behind it.
        if (first.IsLive()) obj = first.get();
    }
    if (!obj) obj = create();
    if (!obj) return nullptr;
    onSpawn(obj);
    AddUsedCount(obj);
    return obj;
}

void BasePool::onSpawn(engine::GameObject* obj) {
    engine::Transform* t = obj->transform();
    // Detaching keeps the world position, so the copy would still be at the far-away pool's depth;
    // setting z to 0 brings it back to the scene while x and y stay.
    t->SetParent(nullptr, true);
    engine::Vector3 p = t->position();
    p.z = 0;
    t->SetPosition(p);
}

void BasePool::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    if (out_.count(obj->GetInstanceID()) == 0 && isIdle(obj)) {
        engine::Debug::LogWarning("Pool ResId:" + resId_ + " obj is Recycle Error");
        return;
    }
    // Done before the destroyed check, so a copy that was destroyed before being given back leaves
    // the table as well.
    CutUsedCount(obj);
    if (obj->IsDestroyed()) return;
    // preCache does not apply this limit: after 150 up-front copies, give-backs are destroyed
    // until spawns have brought the list down to 100.
    if (cacheObj_.size() <= kMaxIdle) {
        onRecycle(obj, false);
        cacheObj_.emplace_back(obj);
    } else {
        gameObjectDestory(obj);
    }
}

void BasePool::debug() {
    if (engine::GameObject* root = root_.get())
        root->SetName(poolName_ + "  ref:[" + std::to_string(refCount_) + "] liveTime:[" +
                      std::to_string(static_cast<int64_t>(LifeTime())) + "] preLiveTime:[" +
                      std::to_string(preLiveTime_) + "]");
}

void BasePool::onRecycle(engine::GameObject* obj, bool /*isPreLoad*/) {
    // The local position is kept, not the world one, so the copy moves away with the pool's
    // object.
    if (engine::GameObject* root = root_.get()) obj->transform()->SetParent(root->transform(), false);
}

void BasePool::Dispose() {
    out_.clear();
    // The list is emptied before the first copy is destroyed, so a gameObjectDestory override
    // never sees a half-destroyed list. The clear gives the moved-from deque a definite empty
    // state.
    std::deque<engine::Ref<engine::GameObject>> idle = std::move(cacheObj_);
    cacheObj_.clear();
    for (const engine::Ref<engine::GameObject>& ref : idle)
        if (ref.IsLive()) gameObjectDestory(ref.get());
    // Has to come before context_ is reset, because the base onDispose reads it. A subclass that
    // does not destroy the template there leaves it to the destruction of root_, its parent,
    // below.
    onDispose();
    context_.Reset();
    asset_.reset();
    parent_.Reset();
    if (engine::GameObject* root = root_.get()) engine::Object::Destroy(root);
    root_.Reset();
}

void BasePool::gameObjectDestory(engine::GameObject* obj) { engine::Object::Destroy(obj); }

void BasePool::setParticleSystemActive(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool on) {
    // Switches the whole object that carries the system, so its other components and its children
    // go on and off with it.
    for (const engine::Ref<engine::ParticleSystem>& ps : systems)
        if (engine::ParticleSystem* system = ps.get()) system->gameObject()->SetActive(on);
}

void BasePool::onDispose() {
    // A template that is the bundle's own object (isTemplate) belongs to the bundle, not to us.
    engine::GameObject* context = context_.get();
    if (context && !context->isTemplate()) engine::Object::Destroy(context);
}

// Keyed by instance id: adding a copy that is already out overwrites its entry and leaves the
// count unchanged.
void BasePool::AddUsedCount(engine::GameObject* obj) { out_[obj->GetInstanceID()] = engine::Ref<engine::GameObject>(obj); }

void BasePool::CutUsedCount(engine::GameObject* obj) { out_.erase(obj->GetInstanceID()); }

}  // namespace VelaBundle
