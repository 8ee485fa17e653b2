#pragma once
// The effect component on a fresh own object (named by the effect id), and the base of the
// other effect kinds. From its record it loads the template object through the pools, hangs it
// under the own object, sizes it by the factor the manager chose, places the own object by the
// bind type, starts the end timer, camera shake and sound, colours and turns it, and tells the
// scripts when it begins and ends.
//
// Life: made by EffectFactory -> Initilize (the record is held) -> Execute (loading) ->
// onRoleSpawned (placed and playing) -> it ends by Dispose (end timer through the manager,
// Remove, a spawn replacing its id, the manager's Dispose) or by the destruction of its own
// object (the object it hung on went). Either way the timers and the sound stop, the sizing is
// undone, the template goes back to its pool (unless it was destroyed with the object) and the
// record goes back to the manager's pool once no live effect holds it. Dispose is idempotent.
// Timers and pool answers reach the effect through a Ref and do nothing once it is gone.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "presentation/effects/EffectActorRef.h"
#include "presentation/effects/EffectCallbacks.h"
#include "presentation/effects/EffectData.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

class SimpleEffect : public engine::Component {
public:
    enum class EffectScaleOperator : int32_t { Mul = 0, Div = 1 };

    static constexpr int32_t kNoAudio = -1;
    // The engine's error line for a template that could not be had (followed by the url).
    static constexpr const char* kMissingTemplate = "特效加载错误，没有这个特效文件：";

    EffectPlayComplete OnPlayComplete;
    OnEffectComplete OnComplete;
    OnEffectBegin onBegin;
    bool isCG = false;
    int32_t id = 0;  // the record's uniqueID, set by the manager

    // Stores the record, both actors and the position, then Initilize(record, factor).
    virtual void Initilize(std::shared_ptr<EffectData> record, EffectActorRef caster, EffectActorRef target,
                           engine::Vector3 initPosition, float factor);
    // Stores the position, then Initilize(record, factor).
    virtual void Initilize(std::shared_ptr<EffectData> record, engine::Vector3 initPosition, float factor);
    // Starts loading the template (or makes an empty stand-in, see the .cpp).
    virtual void Execute();
    // Writes the record's colour / rotation, then applies it.
    virtual void ChangeColor(engine::Color color);
    virtual void ChangeRotate(engine::Vector3 euler);
    // The effect object's world position and local scale, when it exists.
    void ChangeEffectTrans(engine::Vector3 position, engine::Vector3 scale);
    // The pools' answer for the template: o null (missing), or the copy.
    virtual void onRoleSpawned(const std::string& url, bool success, engine::GameObject* o);
    virtual void setRandomForward();
    virtual void setEffectColor();
    virtual void setEffectRotate();
    // Hangs the effect object under the own node: zero local position, identity rotation.
    virtual void attachSelf();
    virtual void setPosition();
    virtual void scaleObject();
    virtual void playEffect();
    virtual void playAudio();
    virtual void Dispose();
    virtual bool getIsDestroy() const { return isDestroy; }

    // Sets the layer on the object and on all its descendants, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* object, int32_t layer);

    // ---- read by tests and the manager ----
    const std::shared_ptr<EffectData>& Config() const { return _config; }
    engine::GameObject* EffectObject() const;
    float Scaler() const { return _scaler; }
    bool IsFinish() const { return isFinish; }
    size_t DelayCount() const { return _delayIDS.size(); }
    int32_t AudioId() const { return _effectAudioId; }
    IEffectActor* Caster() const { return _caster.get(); }
    IEffectActor* Target() const { return _target.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

    // Initilize's common form: the record (counted as held) and the factor (0, below 0 or not
    // finite is taken as 1).
    void Initilize(std::shared_ptr<EffectData> record, float factor);
    // Stops the sound and removes every timer the effect started.
    void clearDelayID();
    // Gives back what scaleObject changed (the saved values, newest first).
    void resetScaler();
    // resetScaler, the animator back on, the template back to its pool; nothing once done.
    void releaseEffectObject();
    // The camera shake after playEffect, and its step (see the .cpp).
    void startShake();
    void shakeStep();
    void bindBone(IEffectActor* actor);
    void prepareUI();
    // A count-down of seconds whose completion reaches this effect (through a Ref) while it
    // lives; its id is kept in _delayIDS. Returns the id.
    int32_t countDown(double seconds, std::function<void(SimpleEffect&)> step);
    engine::Transform* ownNode() const;
    // The start of a kind's own onRoleSpawned: the missing-template and disposed cases are the
    // simple effect's (false: nothing more to do); otherwise the object becomes the effect
    // object (true).
    bool takeTemplate(const std::string& url, bool success, engine::GameObject* o);
    static void face(engine::Transform* node, engine::Vector3 direction);

    float _scaler = 1;
    EffectActorRef _target;
    EffectActorRef _caster;
    int32_t _effectAudioId = kNoAudio;
    engine::Vector3 _initPosition;
    std::shared_ptr<EffectData> _config;
    engine::Ref<engine::GameObject> _effectGameObj;
    std::vector<int32_t> _delayIDS;
    bool isFinish = false;
    bool isDestroy = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleList;
    bool particlesCollected_ = false;
    // What the sizing changed, with the values it found, so that the undo gives them back.
    engine::Vector3 savedRootScale_;
    bool rootScaled_ = false;
    std::vector<std::pair<engine::Ref<engine::ParticleSystem>, float>> _scaleParticleList;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Vector3>> _scaleMeshRenderList;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Vector3>> _scaleSkinnedMeshRenderList;
    bool raisedShowCount_ = false;  // this effect raised the shown-effects counter
    bool loading_ = false;
    bool placed_ = false;
    bool boneWaiting_ = false;     // a bone binding waits for its actor to initialise
};
