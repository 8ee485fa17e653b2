// Two objects take part: the own object (this component's, named by the effect id), which the
// placement moves, and the effect object (the pooled template copy), which attachSelf hangs
// under it and which sizing, colour and rotation act on.
//
// Ending. Destroying a scene object marks its whole subtree destroyed at once, so Dispose gives
// the template back to its pool (sizing undone) before it destroys the own object; OnDestroy
// then finds nothing left to give back. When the own object is destroyed by anything else (the
// role it hung on, a pooled model it was registered with, a scene change), OnDestroy stops the
// timers, tells the manager (which drops the entry without calling back) and disposes: the
// template went with the object, and its pool counts that copy as gone.
//
// Sizing saves what it changes (the root's scale, each particle system's multiplier, each
// renderer object's scale) and the undo puts the saved values back newest first, so a pooled
// template always returns at its own size, also when one object was scaled twice or was moved
// and rescaled by ChangeEffectTrans meanwhile.
#include "presentation/effects/SimpleEffect.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/EffectBindType.h"
#include "presentation/effects/EffectCamera.h"
#include "presentation/effects/EffectCommon.h"
#include "presentation/effects/EffectMgr.h"
#include "resources/audio/AppAudioWidget.h"
#include "resources/pools/AssetUtils.h"
#include "resources/pools/PoolMgr.h"
#include "resources/pools/PoolObj.h"
#include "resources/uires/UIExtend.h"

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kEpsilon = 1e-10f;
constexpr float kLift = 0.01f;             // every placement lifts the effect a little
constexpr float kOpenEndedAudio = 30;      // seconds of sound for an effect without an end
constexpr int32_t kDefaultUISorting = 1000;

bool IsZero(engine::Vector3 v) { return v.sqrMagnitude() < kEpsilon; }

// A missing actor or transform counts as the world origin, so callers can subtract positions
// without a null check.
engine::Vector3 PositionOf(IEffectActor* actor) {
    engine::Transform* t = actor ? actor->Transform() : nullptr;
    return t ? t->position() : engine::Vector3::zero();
}

// The bone of a bone binding: the last "_" piece of the bundle id.
std::string BoneName(const std::string& bundle) {
    // "fx_hit_head" gives "head"; an id without "_" is used whole.
    const size_t at = bundle.rfind('_');
    return at == std::string::npos ? bundle : bundle.substr(at + 1);
}

// Accepts a piece only if a finite number fills it apart from spaces and tabs at its ends: " 0.5 "
// gives 0.5, while "0.5s", "inf" and a blank piece give false. Negative numbers pass. Use out only
// when the result is true.
bool ParseSeconds(const std::string& text, double& out) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    const std::string piece = text.substr(begin, end - begin + 1);
    char* stop = nullptr;
    out = std::strtod(piece.c_str(), &stop);
    return stop && *stop == '\0' && std::isfinite(out);
}

}  // namespace

// ---- set-up ----

void SimpleEffect::Initilize(std::shared_ptr<EffectData> record, EffectActorRef caster, EffectActorRef target,
                             engine::Vector3 initPosition, float factor) {
    // Only stored here; setPosition reads the actors and the position once the template has
    // arrived.
    _caster = std::move(caster);
    _target = std::move(target);
    _initPosition = initPosition;
    Initilize(std::move(record), factor);
}

void SimpleEffect::Initilize(std::shared_ptr<EffectData> record, engine::Vector3 initPosition, float factor) {
    _initPosition = initPosition;
    Initilize(std::move(record), factor);
}

void SimpleEffect::Initilize(std::shared_ptr<EffectData> record, float factor) {
    // effectHolds_ counts the effects that use a record. Calling again with the same record must
    // not count it twice, and a change of record gives up the old hold first. Dispose recycles the
    // record when the count reaches 0.
    if (record != _config) {
        if (_config && _config->effectHolds_ > 0) --_config->effectHolds_;
        _config = std::move(record);
        if (_config) ++_config->effectHolds_;
    }
    // The comparison alone would let NaN through, hence the isfinite test. The static flag limits
    // the warning to one for all effects together.
    if (!std::isfinite(factor) || factor <= 0) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning("SimpleEffect: size factor " + std::to_string(factor) +
                                      " is not a positive number; 1 is used");
        }
        factor = 1;
    }
    _scaler = factor;
    // A UI effect's object is kept across scene loads, so it has to be ended through Dispose.
    if (_config && _config->bindtype == EffectBindType::UIEFFECT) engine::DontDestroyOnLoad(gameObject());
}

engine::GameObject* SimpleEffect::EffectObject() const { return _effectGameObj.get(); }

engine::Transform* SimpleEffect::ownNode() const { return gameObject() ? transform() : nullptr; }

// ---- loading ----

void SimpleEffect::Execute() {
    if (isDestroy) return;
    if (!_config) {
        // Without a record the normal failure path runs, so the callbacks still hear of the end
        // with a null object.
        onRoleSpawned("", false, nullptr);
        return;
    }
    // These effects need no template from a pool. An empty object takes its place, so placement,
    // timing, sound and shake run as for the others.
    if (_config->showType == 2 || _config->bundle.empty()) {
        onRoleSpawned("", true, engine::GameObject::Create("GameObject"));
        return;
    }
    if (_config->showType == 1) {
        EffectMgr::AddShowEffectNum(1);
        // Remembers that this effect raised the shared count, so that Dispose lowers it once and
        // only for effects that raised it.
        raisedShowCount_ = true;
    }
    VelaBundle::PoolType poolType = VelaBundle::PoolType::UseTime;
    // The range is checked before the cast, so that a bad number in the record never becomes an
    // enum value the pool does not know.
    if (_config->poolType >= 0 && _config->poolType <= 3) {
        poolType = static_cast<VelaBundle::PoolType>(_config->poolType);
    } else {
        engine::Debug::LogError("SimpleEffect: pool type " + std::to_string(_config->poolType) + " of effect " +
                                std::to_string(id) + " is outside 0..3; UseTime (1) is used");
    }
    // The answer may come inside the call (a pooled copy) or later; it reaches this effect
    // through a Ref, and a copy that arrives for an effect that is gone goes straight back.
    engine::Ref<SimpleEffect> self(this);
    VelaBundle::PoolObjHandler handler([self](const std::string& url, bool ok, engine::GameObject* o) {
        SimpleEffect* effect = self.get();
        if (!effect || effect->IsDestroyed()) {
            if (o) VelaBundle::PoolMgr::Destroy(o);
            return;
        }
        effect->onRoleSpawned(url, ok, o);
    });
    // Set before the call, because an answer that comes inside Load clears it; set afterwards, it
    // would stay true for a pooled copy.
    loading_ = true;
    const std::string bundle = _config->bundle;  // the record may be reset inside the call
    VelaBundle::AssetUtils::Load(bundle, handler, false, poolType, VelaBundle::PoolUseType::Effect,
                                 _config->poolUserInterval, _config->poolCount);
}

// Runs the whole start of an effect once its template is there: size, place, start the end timer,
// then shake, sound, colour and rotation. The success flag is not used; a null object is what
// counts as failure.
void SimpleEffect::onRoleSpawned(const std::string& urlRef, bool /*success*/, engine::GameObject* o) {
    loading_ = false;
    // A copy: the url may be the record's own text, which the callbacks below may reset.
    const std::string url = urlRef;
    if (!o) {
        // Each callback is copied before it is called, because it may dispose this effect and so
        // clear the member while it runs. OnComplete is read only after the first callback, so an
        // effect disposed there does not report a second time.
        if (EffectPlayComplete play = OnPlayComplete) play(id, nullptr);
        if (OnEffectComplete done = OnComplete) {
            isFinish = true;
            done(id, nullptr);
        }
        engine::Debug::LogError(std::string(kMissingTemplate) + url);
        return;
    }
    // The effect ended while its template was loading, so the copy goes to the pool without being
    // sized or attached.
    if (isDestroy) {
        VelaBundle::PoolMgr::Destroy(o);
        return;
    }
    _effectGameObj = engine::Ref<engine::GameObject>(o);
    scaleObject();
    try {
        // A failure in placement must not stop the start: the end timer set in playEffect still
        // has to run, or the effect would not report its end.
        setPosition();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("SimpleEffect: placing effect ") + std::to_string(id) +
                                  " stopped: " + e.what());
    }
    // Update leaves the effect alone until this is set.
    placed_ = true;
    playEffect();
    if (isDestroy) return;  // the scripts' end callback removed it
    startShake();
    playAudio();
    setEffectColor();
    // The random turn acts on the own object and the configured rotation on the effect object
    // below it, so the two add up and neither overwrites the other.
    setRandomForward();
    setEffectRotate();
    // Comes after placement because some bindings set layers themselves; here the template's layer
    // wins.
    if (isCG) SetLayerRecursively(o, LayerHelper::Default());
    if (OnEffectBegin begin = onBegin) begin(id);
}

// Takes over a loaded template without sizing, placing or playing it. On true those steps are left
// to the caller. On false the call has been dealt with, as a failure or as a copy for an ended
// effect, and the caller must stop.
bool SimpleEffect::takeTemplate(const std::string& url, bool success, engine::GameObject* o) {
    if (!o || isDestroy) {
        // The qualified name runs this class's own handling, even when the call comes from a class
        // that replaces it.
        SimpleEffect::onRoleSpawned(url, success, o);
        return false;
    }
    loading_ = false;
    _effectGameObj = engine::Ref<engine::GameObject>(o);
    return true;
}

// ---- sizing ----

void SimpleEffect::scaleObject() {
    engine::GameObject* o = EffectObject();
    if (!o) return;
    const float s = _scaler;
    engine::Transform* root = o->transform();
    // Saved before the change, and rootScaled_ tells resetScaler that the saved value is valid.
    savedRootScale_ = root->localScale();
    rootScaled_ = true;
    root->SetLocalScale(savedRootScale_ * s);
    for (engine::ParticleSystem* ps : o->GetComponentsInChildren<engine::ParticleSystem>()) {
        // The multiplier is saved as it was before scaling, so the undo needs no division and
        // brings back the exact number.
        _scaleParticleList.emplace_back(engine::Ref<engine::ParticleSystem>(ps), ps->startSizeMultiplier());
        ps->SetStartSizeMultiplier(ps->startSizeMultiplier() * s);
    }
    for (engine::MeshRenderer* r : o->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Transform* t = r->transform();
        _scaleMeshRenderList.emplace_back(engine::Ref<engine::Renderer>(r), t->localScale());
        t->SetLocalScale(t->localScale() * s);
    }
    for (engine::SkinnedMeshRenderer* r : o->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        engine::Transform* t = r->transform();
        _scaleSkinnedMeshRenderList.emplace_back(engine::Ref<engine::Renderer>(r), t->localScale());
        t->SetLocalScale(t->localScale() * s);
    }
}

void SimpleEffect::resetScaler() {
    // Reverse order matters when one object is in two lists. With factor 2 and a mesh on a root of
    // scale 1, the root goes to 2, then the mesh step saves 2 and sets 4. The undo writes 2 and
    // then 1; the other way round it would end at 2. Parts destroyed meanwhile give a null Ref and
    // are skipped.
    for (auto it = _scaleSkinnedMeshRenderList.rbegin(); it != _scaleSkinnedMeshRenderList.rend(); ++it)
        if (engine::Renderer* r = it->first.get()) r->transform()->SetLocalScale(it->second);
    for (auto it = _scaleMeshRenderList.rbegin(); it != _scaleMeshRenderList.rend(); ++it)
        if (engine::Renderer* r = it->first.get()) r->transform()->SetLocalScale(it->second);
    for (auto it = _scaleParticleList.rbegin(); it != _scaleParticleList.rend(); ++it)
        if (engine::ParticleSystem* ps = it->first.get()) ps->SetStartSizeMultiplier(it->second);
    if (rootScaled_)
        if (engine::GameObject* o = EffectObject()) o->transform()->SetLocalScale(savedRootScale_);
    // With the flag and the lists cleared, a second call changes nothing.
    rootScaled_ = false;
    _scaleSkinnedMeshRenderList.clear();
    _scaleMeshRenderList.clear();
    _scaleParticleList.clear();
}

// ---- placement ----

void SimpleEffect::attachSelf() {
    engine::GameObject* o = EffectObject();
    engine::Transform* own = ownNode();
    if (!o || !own) return;
    engine::Transform* t = o->transform();
    // Parenting without keeping the world pose, followed by the resets, puts the template exactly
    // on the own object, which then carries it along. The local scale is not reset, so the sizing
    // done before stays.
    t->SetParent(own, false);
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalPosition(engine::Vector3::zero());
}

void SimpleEffect::face(engine::Transform* node, engine::Vector3 direction) {
    // A zero direction defines no rotation, so the node keeps the one it has.
    if (!node || IsZero(direction)) return;
    node->SetRotation(engine::Quaternion::LookRotation(direction));
}

void SimpleEffect::setPosition() {
    if (isDestroy || !_config) return;
    const int32_t bind = _config->bindtype;
    // Relies on the binding ids lying in one run from WorldSpace to CasterLocalInitPos. An id
    // outside it leaves the template unattached.
    if (bind < EffectBindType::WorldSpace || bind > EffectBindType::CasterLocalInitPos) return;
    attachSelf();
    engine::Transform* own = ownNode();
    if (!own) return;
    const float h = _config->offset_height;
    const float f = _config->offset_forward;
    const float s = _scaler;
    const engine::Vector3 P = _initPosition;
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Vector3 fwd = engine::Vector3::forward();
    IEffectActor* caster = _caster.get();
    IEffectActor* target = _target.get();
    switch (bind) {
        case EffectBindType::WorldSpace:
            own->SetParent(EffectCommon::rootInstanceEffectTrans(), true);
            // Height is not scaled in this binding: offset 1.5 gives 1.51 above the start position
            // at any size factor.
            own->SetPosition(P + up * (h + kLift));
            break;
        case EffectBindType::CasterLocalSpace:
            if (caster) {
                engine::Transform* node = caster->Transform();
                if (!node) return;
                // Parented to the caster, the effect follows it. The local position is set only
                // after parenting, since it is measured in the new parent's space.
                own->SetParent(node, true);
                face(own, caster->Forward());
            }
            // Height grows with the size factor but the forward offset does not: height 1.5 at
            // factor 2 gives 3.01.
            own->SetLocalPosition(up * (h * s + kLift) + fwd * f);
            break;
        case EffectBindType::TargetLocalSpace:
        case EffectBindType::SELECT: {
            engine::Vector3 d = engine::Vector3::zero();
            if (target) {
                engine::Transform* node = target->Transform();
                if (!node) return;
                own->SetParent(node, true);
                // attachSelf has already hung the template below the own object, so this moves the
                // template to the target's layer as well.
                SetLayerRecursively(gameObject(), node->gameObject()->layer());
                if (caster) {
                    // Points from the caster to the target, and the height difference is dropped
                    // to keep the effect level: caster (0, 0, 0) and target (3, 2, 4) give (3, 0,
                    // 4).
                    d = PositionOf(target) - PositionOf(caster);
                    d.y = 0;
                } else {
                    d = target->Forward();
                }
            }
            face(own, d);
            own->SetLocalPosition(up * (h + kLift) + fwd * f);
            break;
        }
        case EffectBindType::CasterWorldSpace:
            if (caster) {
                const engine::Vector3 forward = caster->Forward();
                face(own, forward);
                own->SetPosition(PositionOf(caster) + up * (h * s + kLift) + forward * f);
            }
            // Parenting last and keeping the world pose leaves the effect where the caster stood;
            // it does not follow the caster afterwards.
            own->SetParent(EffectCommon::rootInstanceEffectTrans(), true);
            break;
        case EffectBindType::TargetWorldSpace: {
            // The parent is set first here, because the world position is written afterwards.
            own->SetParent(EffectCommon::rootInstanceEffectTrans(), false);
            engine::Vector3 d = target ? target->Forward() : fwd;
            if (caster) {
                if (target) {
                    d = PositionOf(target) - PositionOf(caster);
                    d.y = 0;
                } else {
                    d = fwd;
                }
            }
            face(own, d);
            // The target is preferred and the caster is the fallback. With neither, the effect
            // stays where parenting put it.
            IEffectActor* anchor = target ? target : caster;
            if (!anchor) return;
            own->SetPosition(PositionOf(anchor) + up * (h * s + kLift) + d * f);
            break;
        }
        case EffectBindType::CaseterBone:
            // May leave the binding open if the caster has not initialised; Update then completes
            // it.
            if (caster) bindBone(caster);
            break;
        case EffectBindType::TargetBone:
            if (target) bindBone(target);
            break;
        case EffectBindType::UIEFFECT:
            // The start position has two uses in this binding: its z picks the sorting order in
            // prepareUI, and the whole vector is the local position below.
            prepareUI();
            if (caster && caster->Transform())
                VelaCommon::UI::UIExtend::SetChild(caster->Transform()->gameObject(), gameObject());
            own->SetLocalPosition(P + up * (h + kLift) + fwd * f);
            break;
        case EffectBindType::CasterBillBoard:
            if (caster) {
                engine::Transform* node = caster->Transform();
                if (!node) return;
                own->SetParent(node, true);
                face(own, caster->Forward());
                // Measured from the actor's billboard height, with neither the small lift nor the
                // size factor.
                own->SetLocalPosition(up * (caster->BillBoardHight() + h) + fwd * f);
            }
            break;
        case EffectBindType::TargetBillBoard: {
            if (!target) return;
            engine::Transform* node = target->Transform();
            if (!node) return;
            own->SetParent(node, false);
            face(own, target->Forward());
            own->SetLocalPosition(up * (target->BillBoardHight() + h) + fwd * f);
            break;
        }
        case EffectBindType::TargetHPBillBoard:
            // This binding moves nothing beyond attachSelf; it only hands the effect's duration to
            // the caster's billboard.
            if (caster) caster->SetBillBoardSpeed(_config->duration);
            break;
        case EffectBindType::CasterLocalInitPos:
            if (!caster) {
                own->SetLocalPosition(P);
            } else {
                engine::Transform* node = caster->Transform();
                if (!node) return;
                own->SetParent(node, true);
                face(own, caster->Forward());
                engine::GameObject* model = caster->Prefab();
                if (!model) return;
                engine::Transform* axes = model->transform();
                // The start position is read along the model's own axes: (1, 0, 2) lies 1 to the
                // model's right and 2 in front of the caster's position. Being a child of the
                // caster, the effect then moves with it.
                own->SetPosition(PositionOf(caster) + axes->right() * P.x + axes->up() * P.y + axes->forward() * P.z);
            }
            break;
        default:
            break;
    }
}

// Called by setPosition and again by Update while boneWaiting_ is set, so it must cope with an
// actor that is not ready.
void SimpleEffect::bindBone(IEffectActor* actor) {
    if (!actor) return;
    if (!actor->Initilized()) {
        boneWaiting_ = true;  // Update binds once the actor reports it has initialised
        return;
    }
    boneWaiting_ = false;
    engine::GameObject* model = actor->Prefab();
    engine::Transform* own = ownNode();
    if (!model || !own || !_config) return;
    engine::Transform* bone = GameUtil::findChildsByName(model->transform(), BoneName(_config->bundle));
    if (!bone) {
        // Without the named bone the effect stays at the origin of its present parent and is not
        // registered with the model.
        attachSelf();
        own->SetLocalPosition(engine::Vector3::zero());
        return;
    }
    // Registered with the pooled model, the effect goes when that model is given back.
    for (engine::Transform* t = model->transform(); t; t = t->parent())
        if (auto* poolObj = t->gameObject()->GetComponent<VelaBundle::PoolObj>()) {
            // The walk starts at the model and goes up; only the nearest PoolObj takes the
            // reference.
            poolObj->AddRef(gameObject());
            break;
        }
    // The world pose is not kept, so the effect snaps to the bone and follows it.
    own->SetParent(bone, false);
}

void SimpleEffect::prepareUI() {
    engine::GameObject* own = gameObject();
    if (!own) return;
    SetLayerRecursively(own, LayerHelper::UI());
    // A positive z is cut to a whole number, so 1200.7 gives 1200; zero or a negative z gives the
    // default 1000.
    const int32_t order = _initPosition.z > 0 ? static_cast<int32_t>(_initPosition.z) : kDefaultUISorting;
    // Passing true takes in inactive children too, so parts shown later already have the right
    // order.
    for (engine::Renderer* r : own->GetComponentsInChildren<engine::Renderer>(true)) r->SetSortingOrder(order);
    for (engine::Component* c : own->GetComponentsInChildren<engine::Component>(true))
        if (c->isSwitchable()) c->SetEnabled(true);
}

void SimpleEffect::Update() {
    if (isDestroy || !placed_ || !_config) return;
    if (boneWaiting_) {
        // Only the two bone bindings set boneWaiting_, so whatever is not the caster's bone is the
        // target's.
        IEffectActor* actor = _config->bindtype == EffectBindType::CaseterBone ? _caster.get() : _target.get();
        if (!actor) boneWaiting_ = false;  // the actor went: the placement ends where it is
        else if (actor->Initilized()) bindBone(actor);
    }
    if (_config->bindtype == EffectBindType::CasterLocalSpace) {
        IEffectActor* caster = _caster.get();
        engine::Transform* own = ownNode();
        if (!caster || !own) return;
        const engine::Vector3 forward = caster->Forward();
        // Writes the rotation only when the caster has turned noticeably, which spares the write
        // on frames where it stands still.
        if ((own->forward() - forward).sqrMagnitude() >= kEpsilon) face(own, forward);
    }
}

// ---- playing ----

int32_t SimpleEffect::countDown(double seconds, std::function<void(SimpleEffect&)> step) {
    // The timer may outlive the effect, so its callback holds a Ref and checks isDestroy before it
    // touches anything.
    engine::Ref<SimpleEffect> self(this);
    const int32_t timer = VelaTimer::TimerMgr::SetCountDown(
        seconds, VelaTimer::CompleteHandler([self, step = std::move(step)](int32_t timerId) {
            SimpleEffect* effect = self.get();
            if (!effect || effect->isDestroy) return;
            // The id is dropped before the step runs. The step may dispose the effect, and
            // clearDelayID would otherwise try to remove a timer that has already fired.
            std::erase(effect->_delayIDS, timerId);
            step(*effect);
        }));
    // With -1 the step will never run, and no id is stored for later removal.
    if (timer != -1) _delayIDS.push_back(timer);
    else engine::Debug::LogError("SimpleEffect: no timer for effect " + std::to_string(id) + " (no timer service)");
    return timer;
}

void SimpleEffect::playEffect() {
    if (!_config) return;
    // A positive duration reports both callbacks when it has run out. Otherwise only
    // OnPlayComplete is called, at once, and the effect stays until something disposes it.
    if (_config->duration > 0) {
        countDown(_config->duration, [](SimpleEffect& e) {
            engine::GameObject* o = e.EffectObject();
            if (EffectPlayComplete play = e.OnPlayComplete) play(e.id, o);
            // OnPlayComplete may have disposed the effect, and then its completion must not be
            // reported.
            if (e.isDestroy) return;
            if (OnEffectComplete done = e.OnComplete) {
                // Set before the call so that the callback already sees the effect as finished.
                e.isFinish = true;
                done(e.id, o);
            }
        });
        return;
    }
    if (EffectPlayComplete play = OnPlayComplete) play(id, EffectObject());
}

void SimpleEffect::startShake() {
    if (!_config || _config->shaker_type == 0) return;
    // With shaker_force 0 an effect of another role does not shake the camera; one cast by the
    // player's own role, or without a caster, does.
    if (_config->shaker_force == 0)
        if (IEffectActor* caster = _caster.get(); caster && caster->ID() != EntityMgr::Roles().PlayerID) return;
    if (_config->shaker_delay == 0) shakeStep();
    else countDown(_config->shaker_delay, [](SimpleEffect& e) { e.shakeStep(); });
}

void SimpleEffect::shakeStep() {
    if (!_config) return;
    IEffectCameraShake* shaker = EffectCamera::GetShakeWidget();
    if (!shaker) return;
    const int32_t type = _config->shaker_type;
    if (type != 1 && type != 2 && type != 3) return;
    const float amplitude = _config->shader_amplitude;
    const float anyTime = _config->shaker_timer;
    // Captures plain values and not the record, because the repeats run later, when the record may
    // have been given up.
    auto shake = [type, amplitude, anyTime](IEffectCameraShake& s) {
        if (type == 1) s.ShakeY(amplitude);
        else if (type == 3) s.ShakeZ(amplitude);
        else s.ShaKeAny(anyTime, 0.1f, 0.1f);
    };
    // Without a repeat list there is one shake, now.
    if (_config->shaker_repeat.empty()) {
        shake(*shaker);
        return;
    }
    const std::string& text = _config->shaker_repeat;
    bool badLogged = false;
    size_t begin = 0;
    // Each entry becomes its own timer, counted from this step and so after shaker_delay.
    // "0,0.2,0.5" with a duration of 0.3 starts timers for 0 and 0.2 and skips 0.5. The <= lets an
    // empty last entry after a closing comma be seen and skipped like other bad ones.
    while (begin <= text.size()) {
        size_t end = text.find(',', begin);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(begin, end - begin);
        begin = end + 1;
        double t = 0;
        if (!ParseSeconds(piece, t)) {
            // One warning per call is enough, however many entries are bad.
            if (!badLogged) {
                badLogged = true;
                engine::Debug::LogWarning("SimpleEffect: shaker_repeat entry '" + piece + "' of effect " +
                                          std::to_string(id) + " is not a number; skipped");
            }
            continue;
        }
        if (t > _config->duration) continue;
        countDown(t, [shake, type](SimpleEffect& e) {
            // Fetched again when the timer fires, since the shaker found at the start may be gone
            // by then.
            IEffectCameraShake* s = EffectCamera::GetShakeWidget();
            if (!s) return;
            if (type == 2 && !e.EffectObject()) return;
            shake(*s);
        });
    }
}

void SimpleEffect::playAudio() {
    if (!_config || _config->audio.empty()) return;
    // An effect with a duration passes 0 here; an open-ended one limits its sound to 30 seconds.
    // The id is kept so that clearDelayID can stop the sound.
    _effectAudioId = AppAudioWidget::Play(_config->audio, _config->volume, _config->audioLoop, nullptr,
                                          _config->duration > 0 ? 0 : kOpenEndedAudio);
}

void SimpleEffect::setEffectColor() {
    if (!_config) return;
    const engine::Color c = _config->color;
    // A colour with all four parts near zero means that the template keeps its own colours. Opaque
    // black still counts as a colour, because its alpha is part of the sum.
    if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kEpsilon) return;
    engine::GameObject* o = EffectObject();
    if (!o) return;
    // The search through the template is done once and reused by later colour changes;
    // releaseEffectObject clears the flag together with the list.
    if (!particlesCollected_) {
        particlesCollected_ = true;
        std::vector<engine::ParticleSystem*> found;
        EffectCommon::GetCompontesToList(o->transform(), found);
        for (engine::ParticleSystem* ps : found) _particleList.emplace_back(ps);
    }
    for (const auto& ref : _particleList)
        if (engine::ParticleSystem* ps = ref.get()) ps->SetStartColor(c);
}

void SimpleEffect::setRandomForward() {
    if (!_config || !_config->isRandom) return;
    engine::Transform* own = ownNode();
    if (!own) return;
    const float angle = engine::Random::Range(1, 360);
    // Multiplying from the left turns about the world's up axis, on top of the facing that
    // placement set, even if the own object is tilted.
    own->SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * own->rotation());
}

void SimpleEffect::setEffectRotate() {
    engine::GameObject* o = EffectObject();
    if (!o || !_config) return;
    // Replaces the local rotation, so repeated calls do not add up.
    o->transform()->SetLocalRotation(engine::Quaternion::Euler(_config->rotate));
}

void SimpleEffect::ChangeColor(engine::Color color) {
    if (!_config) return;
    // Written into the record itself, so another effect holding the same record uses this colour
    // the next time it applies one. A near-zero colour is stored but leaves the particles as they
    // are.
    _config->color = color;
    setEffectColor();
}

void SimpleEffect::ChangeRotate(engine::Vector3 euler) {
    if (!_config) return;
    // Also stored in the shared record; the angles are the new rotation, not an addition to the
    // old one.
    _config->rotate = euler;
    setEffectRotate();
}

void SimpleEffect::ChangeEffectTrans(engine::Vector3 position, engine::Vector3 scale) {
    engine::GameObject* o = EffectObject();
    if (!o) return;
    // Moves the effect object and not the own object: the position is in world space, the scale is
    // local and replaces the sized one until resetScaler restores the saved value.
    o->transform()->SetPosition(position);
    o->transform()->SetLocalScale(scale);
}

void SimpleEffect::SetLayerRecursively(engine::GameObject* object, int32_t layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// ---- ending ----

void SimpleEffect::clearDelayID() {
    if (_effectAudioId != kNoAudio) {
        // An error from the audio side is caught here so that the timers below are still removed.
        try {
            AppAudioWidget::StopById(_effectAudioId, true);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(" stop audio error: ") + e.what());
        }
        _effectAudioId = kNoAudio;
    }
    // Removes the end timer and the shakes that have not fired yet, so none of them runs on after
    // the effect.
    for (int32_t timer : _delayIDS) VelaTimer::TimerMgr::Remove(timer);
    _delayIDS.clear();
}

void SimpleEffect::releaseEffectObject() {
    // Has to come before the Ref is reset, because resetScaler finds the root through it.
    resetScaler();
    engine::GameObject* o = _effectGameObj.get();
    // Cleared before the copy is handed over, so a second call, as from OnDestroy after Dispose,
    // returns at the null check.
    _effectGameObj.Reset();
    _particleList.clear();
    particlesCollected_ = false;
    if (!o) return;
    // The copy will be used again, so an animator switched off during this effect is switched back
    // on first.
    if (auto* animator = o->GetComponent<engine::Animator>(); animator && !animator->enabled()) animator->SetEnabled(true);
    VelaBundle::PoolMgr::Destroy(o);
}

void SimpleEffect::Dispose() {
    // Destroying the own object below leads to OnDestroy, which calls Dispose again; this check
    // ends that second pass.
    if (isDestroy) return;
    isDestroy = true;
    // Dropped before the clean-up, so an effect ended through Dispose does not report completion.
    OnComplete = nullptr;
    OnPlayComplete = nullptr;
    clearDelayID();
    onBegin = nullptr;
    boneWaiting_ = false;
    engine::GameObject* own = gameObject();
    // Done while the template still hangs below the own object, so the pooled copy leaves the UI
    // layer too.
    if (_config && _config->bindtype == EffectBindType::UIEFFECT) SetLayerRecursively(own, LayerHelper::TransparentFX());
    if (raisedShowCount_) {
        raisedShowCount_ = false;
        EffectMgr::AddShowEffectNum(-1);
    }
    releaseEffectObject();
    if (own && !own->IsDestroyed()) engine::Object::Destroy(own);
    // Taking the record out of the member makes this effect give up its hold once. The last holder
    // hands the record back for reuse, but only to a manager that exists already.
    if (std::shared_ptr<EffectData> record = std::move(_config)) {
        if (record->effectHolds_ > 0) --record->effectHolds_;
        if (record->effectHolds_ == 0 && EffectMgr::HasInstance()) EffectMgr::Instance()->RecycleEffectData(record);
    }
}

void SimpleEffect::OnDestroy() {
    clearDelayID();
    releaseEffectObject();
    // After a normal Dispose the callback is already empty and nothing is reported. The explicit
    // null is needed because a moved-from std::function has no guaranteed state.
    if (OnEffectComplete done = std::move(OnComplete)) {
        OnComplete = nullptr;
        done(id, nullptr);
    }
    // Does the rest when the object was destroyed from outside: marks the effect ended, lowers the
    // show count and gives up the record.
    Dispose();
}
