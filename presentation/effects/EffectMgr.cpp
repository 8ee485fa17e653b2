// The live table maps uniqueID to a Ref of the effect component. Entries are checked when met:
// a Ref that reads null (the object is gone), a component marked destroyed (its object is being
// destroyed) or a disposed effect makes the entry dead, and a dead entry is dropped without a
// call into the effect. An effect whose own object is destroyed by something else tells the
// manager itself (onEffectComplete from its OnDestroy) and releases its own record.
#include "presentation/effects/EffectMgr.h"

#include <cmath>
#include <exception>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "presentation/effects/EffectBindType.h"
#include "presentation/effects/EffectCommon.h"
#include "presentation/effects/EffectFactory.h"
#include "presentation/effects/EffectType.h"
#include "presentation/effects/SimpleEffect.h"

// The function-local static is built on the first call, so code that runs during static
// initialisation can already use it.
std::unique_ptr<EffectMgr>& EffectMgr::instance_() {
    static std::unique_ptr<EffectMgr> instance;
    return instance;
}

int32_t& EffectMgr::showEffectCount_() {
    static int32_t count = 0;
    return count;
}

// Release destroys the root along with the manager, so a manager made later has to bring the root
// back here.
EffectMgr::EffectMgr() { EffectCommon::CreateSkillRoot(); }

EffectMgr* EffectMgr::Instance() {
    Initilize();
    return instance_().get();
}

void EffectMgr::Initilize() {
    if (!instance_()) instance_().reset(new EffectMgr());
}

void EffectMgr::Release() {
    if (!instance_()) return;
    // Runs while instance_() still holds the manager: a completion arriving meanwhile finds it
    // with an emptied table, and Remove does nothing.
    instance_()->Dispose();
    instance_().reset();
}

void EffectMgr::Dispose() {
    // Dispose of an effect drops its OnComplete first, so nothing re-enters the table; the copy
    // keeps the walk safe all the same.
    std::map<int32_t, engine::Ref<SimpleEffect>> effects;
    effects.swap(_effects);
    for (auto& [id, ref] : effects) {
        SimpleEffect* effect = ref.get();
        if (!effect || effect->getIsDestroy()) continue;
        // An effect that throws is logged with its id and the loop goes on, so the effects after
        // it, the record pool and the root are still released.
        try {
            effect->Dispose();
        } catch (const std::exception& e) {
            engine::Debug::LogError("EffectMgr: disposing effect " + std::to_string(id) + " failed: " + e.what());
        }
    }
    // Comes after the loop because a record returns to the pool when its last live effect ends;
    // emptying the pool earlier would let the loop fill it again.
    _dataCachePool.Release();
    EffectCommon::Relsese();
}

std::shared_ptr<EffectData> EffectMgr::GetCacheEffectData() {
    std::shared_ptr<EffectData> record = _dataCachePool.GetObject();
    // A record handed out is a record to fill, not a disposed one.
    record->_isDispose = false;
    return record;
}

void EffectMgr::RecycleEffectData(const std::shared_ptr<EffectData>& record) {
    // Recycling a record that is already idle would put it in the pool twice, and two callers
    // could then be handed the same one.
    if (!record || record->IsInCachePool()) return;
    record->Dispose();
    _dataCachePool.Recycle(record);
}

SimpleEffect* EffectMgr::createSkillEffect(std::shared_ptr<EffectData> data, EffectActorRef caster,
                                           EffectActorRef target, bool isCG, engine::Vector3 initPosition,
                                           EffectPlayComplete onComplete, OnEffectBegin onBegin) {
    return Instance()->spawnSkillEffect(std::move(data), std::move(caster), std::move(target), isCG, initPosition,
                                        std::move(onComplete), std::move(onBegin));
}

SimpleEffect* EffectMgr::createTransEffect(std::shared_ptr<EffectData> data, EffectActorRef target,
                                           engine::Vector3 initPosition, EffectPlayComplete onComplete) {
    // The actor is copied into both roles, so caster-bound and target-bound bind types give the
    // same size factor.
    return Instance()->spawnSkillEffect(std::move(data), target, target, false, initPosition, std::move(onComplete),
                                        nullptr);
}

SimpleEffect* EffectMgr::createEffect(std::shared_ptr<EffectData> data, engine::Vector3 initPosition,
                                      EffectPlayComplete onComplete) {
    return Instance()->spawnEffect(std::move(data), initPosition, std::move(onComplete));
}

// The bind type picks whose scale counts: the caster's, the target's, or the caster's selection
// scale. A missing actor or another bind type gives 1.
float EffectMgr::sizeFactor(const EffectData& data, IEffectActor* caster, IEffectActor* target) {
    float factor = 1;
    switch (data.bindtype) {
        case EffectBindType::CasterLocalSpace:
        case EffectBindType::CasterWorldSpace:
        case EffectBindType::CaseterBone:
        case EffectBindType::CasterBillBoard:
            factor = caster ? caster->EffectScale() : 1;
            break;
        case EffectBindType::TargetLocalSpace:
        case EffectBindType::TargetWorldSpace:
        case EffectBindType::TargetBone:
        case EffectBindType::TargetBillBoard:
            factor = target ? target->EffectScale() : 1;
            break;
        case EffectBindType::SELECT:
            factor = caster ? caster->SelectedScale() : 1;
            break;
        default:
            break;
    }
    // Replaces the actor's scale instead of multiplying it: with a caster scale of 2 on a
    // 2400x1080 screen the factor is 1.25, not 2.5.
    if (data.etype == EffectType::FullScreen) factor = getFullScreenScale();
    return factor;
}

// For 2560x1080, r is about 2.370 and the result about 1.333; for 1440x1080, r is about 1.333,
// below kScreenRatio, so the result is 1.
float EffectMgr::getFullScreenScale() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Guards the division below against a screen height of zero.
    if (!(height > 0)) return 1;
    const float r = width / height;
    return r > kScreenRatio ? r / kScreenRatio : 1;
}

OnEffectComplete EffectMgr::completeHandler() {
    // Through the singleton, not this object: a late completion after Release finds no manager.
    return [](int32_t id, engine::GameObject* effectObject) {
        if (instance_()) instance_()->onEffectComplete(id, effectObject);
    };
}

SimpleEffect* EffectMgr::spawnSkillEffect(std::shared_ptr<EffectData> data, EffectActorRef caster,
                                          EffectActorRef target, bool isCG, engine::Vector3 initPosition,
                                          EffectPlayComplete onComplete, OnEffectBegin onBegin) {
    // Checked before the factory runs, so a refused request leaves no empty scene object behind.
    if (!data) {
        engine::Debug::LogError("EffectMgr: an effect was asked for without a record");
        return nullptr;
    }
    SimpleEffect* effect = EffectFactory::Create(data->id, data->etype);
    // The callbacks are set before Initilize and Execute, so an effect that reports during either
    // one already has them.
    effect->OnComplete = completeHandler();
    effect->OnPlayComplete = std::move(onComplete);
    effect->onBegin = std::move(onBegin);
    effect->isCG = isCG;
    // Computed in its own statement because the next call moves caster and target away; reading
    // them among its arguments would depend on evaluation order.
    const float factor = sizeFactor(*data, caster.get(), target.get());
    // The record is passed without std::move, since store still reads it through this shared
    // pointer.
    effect->Initilize(data, std::move(caster), std::move(target), initPosition, factor);
    store(effect, *data);
    return effect;
}

SimpleEffect* EffectMgr::spawnEffect(std::shared_ptr<EffectData> data, engine::Vector3 initPosition,
                                     EffectPlayComplete onComplete) {
    if (!data) {
        engine::Debug::LogError("EffectMgr: an effect was asked for without a record");
        return nullptr;
    }
    SimpleEffect* effect = EffectFactory::Create(data->id, data->etype);
    effect->OnComplete = completeHandler();
    effect->OnPlayComplete = std::move(onComplete);
    // There are no actors to take a scale from, so the factor is a plain 1.
    effect->Initilize(data, initPosition, 1);
    store(effect, *data);
    return effect;
}

void EffectMgr::store(SimpleEffect* effect, const EffectData& data) {
    // Copied before the old effect is disposed, since the end of an effect can reset its record
    // and with it uniqueID.
    const int32_t key = data.uniqueID;
    if (SimpleEffect* old = liveAt(key)) old->Dispose();
    _effects.erase(key);
    // The id must match the table key, because completion reports it and Remove looks the effect
    // up by it.
    effect->id = key;
    _effects[key] = engine::Ref<SimpleEffect>(effect);
    // Last on purpose: an effect that ends while starting is already in the table under its id, so
    // its completion can remove it.
    effect->Execute();
}

SimpleEffect* EffectMgr::liveAt(int32_t id) {
    auto at = _effects.find(id);
    if (at == _effects.end()) return nullptr;
    SimpleEffect* effect = at->second.get();
    // The null test has to come first, as the other two call into the component. Dropping the
    // entry here means every lookup by id also tidies the table.
    if (!effect || effect->IsDestroyed() || effect->getIsDestroy()) {
        _effects.erase(at);
        return nullptr;
    }
    return effect;
}

void EffectMgr::Remove(int32_t id) {
    SimpleEffect* effect = liveAt(id);
    // Erased before Dispose, so a nested Remove or GetEffect for this id finds nothing and the
    // effect is not disposed twice.
    _effects.erase(id);
    if (effect) effect->Dispose();
}

SimpleEffect* EffectMgr::GetEffect(int32_t id) { return liveAt(id); }

void EffectMgr::ChangeEffectColor(int32_t id, engine::Color color) {
    // An id that is no longer live is ignored, so callers need not track when an effect ends; the
    // two methods below do the same.
    if (SimpleEffect* effect = liveAt(id)) effect->ChangeColor(color);
}

void EffectMgr::ChangeEffectRotate(int32_t id, engine::Vector3 euler) {
    if (SimpleEffect* effect = liveAt(id)) effect->ChangeRotate(euler);
}

void EffectMgr::ChangeEffectTrans(int32_t id, engine::Vector3 position, engine::Vector3 scale) {
    if (SimpleEffect* effect = liveAt(id)) effect->ChangeEffectTrans(position, scale);
}

// The id alone finds the entry, so the object is not needed. An effect that ended by itself and
// one removed by the scripts leave by the same path.
void EffectMgr::onEffectComplete(int32_t id, engine::GameObject* /*effectObject*/) { Remove(id); }

void EffectMgr::AddShowEffectNum(int32_t n) {
    int32_t& count = showEffectCount_();
    // Added in 64 bits so the sum cannot overflow before it is clamped: 3 plus -5 gives 0, and
    // INT32_MAX plus 1 stays INT32_MAX.
    const int64_t next = static_cast<int64_t>(count) + n;
    count = next < 0 ? 0 : (next > INT32_MAX ? INT32_MAX : static_cast<int32_t>(next));
}
