// The tween facade. Every builder follows one shape: find the widget (nil or an at-once
// callback when it is missing), start a ready-made tween of platform/tween, then apply the
// row's settings through Configure (ease, snapping, a delay only when positive, loops, the
// optional callback with its parameter). Sequences are built from ready-made tweens detached
// from the manager and placed on the sequence's timeline.
//
// Lua functions are captured by value in the tween's callbacks; the manager releases those
// callbacks when it drops the tween, which drops the last FunctionRef copy and with it the
// registry slot. Callbacks reach roles by id (looked up again when they run), widgets through
// engine Refs.
#include "luaapi/TweenLua.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "entities/Actor.h"
#include "entities/RoleTweens.h"
#include "entities/registry/EntityMgr.h"
#include "luaapi/LuaDataCache.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/UILayoutTweens.h"

using engine::Color;
using engine::Transform;
using engine::Vector4;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::Tween;

// The handle refers to the tween weakly, so a script that keeps a handle does not keep the tween
// alive. A released tween and one that is no longer active both give null. The returned shared
// pointer holds the tween for as long as the caller uses it.
std::shared_ptr<Tween> TweenHandle::Live() const {
    auto t = tween_.lock();
    return t && t->IsActive() ? t : nullptr;
}

namespace {
using Fn = TweenLua::Fn;
using Param = TweenLua::Param;

Ease EaseOf(int32_t id) { return tween::EaseFromId(id); }
// 1 is Yoyo and 2 is Incremental; 0, negative and unknown numbers fall back to Restart.
tween::LoopType LoopOf(int32_t type) {
    return type == 1 ? tween::LoopType::Yoyo : (type == 2 ? tween::LoopType::Incremental : tween::LoopType::Restart);
}

// The callback with parameter, when given.
std::function<void()> WithParam(const Fn& fn, const Param& param) {
    // An empty result tells Configure to attach no callback, so nil and dead functions need no
    // special case in the builders.
    if (!fn || !fn->IsAlive()) return {};
    // The parameter is captured now, when the tween is built, not read when it ends. A missing one
    // becomes a nil Variant, so the Lua function gets exactly one argument either way.
    return [f = *fn, value = param.value_or(engine::Variant{})] { f.Call(value); };
}
// The same for callbacks called without arguments; Finish also uses the empty result to decide
// whether a sequence needs a closing callback.
std::function<void()> Plain(const Fn& fn) {
    if (!fn || !fn->IsAlive()) return {};
    return [f = *fn] { f.Call(); };
}
// Used where a widget is missing: the callback runs before the builder returns, so a script
// waiting for the end of the animation goes on although no tween was made.
void CallNow(const Fn& fn, const Param& param) {
    if (fn && fn->IsAlive()) fn->Call(param.value_or(engine::Variant{}));
}

// The defaults describe a tween that plays once, without delay or callback, so each builder names
// just what differs. The builders fill this with designated initializers, which C++ accepts only
// in declaration order: moving a field here breaks those calls.
struct Settings {
    Ease ease = tween::kDefaultEase;
    bool snapping = false;
    float delay = 0;
    int loops = 1;
    tween::LoopType loopType = tween::LoopType::Restart;
    std::function<void()> onComplete;
};

// Hands back the pointer it was given, with its concrete type kept, so that callers such as
// imageDOFillAmount can still attach a typed update callback before Wrap hides the type. A null
// tween passes through and Wrap turns it into nil.
template <class T>
std::shared_ptr<T> Configure(std::shared_ptr<T> t, const Settings& s) {
    if (!t) return t;
    t->SetEase(s.ease).SetSnapping(s.snapping).SetLoops(s.loops, s.loopType);
    // Zero and negative delays leave the tween as it was built, so a script may pass 0 for "no
    // delay".
    if (s.delay > 0) t->SetDelay(s.delay);
    if (s.onComplete) t->OnComplete(s.onComplete);
    return t;
}

// A ready-made tween taken off the manager to become a sequence part.
template <class T>
std::shared_ptr<T> Part(std::shared_ptr<T> t, Ease ease) {
    // The tween must leave the manager before it joins a sequence, or both would drive it. From
    // here on the shared pointer in t keeps it alive until the sequence takes it. t must not be
    // null.
    tween::TweenManager::Instance()->Detach(t);
    t->SetEase(ease);
    return t;
}

// Looks on the object itself and not below it. A null transform, one without an object and a
// missing component all give null, so the builders need a single test.
template <class T>
T* Find(Transform* t) {
    return t && t->gameObject() ? t->gameObject()->GetComponent<T>() : nullptr;
}
// Also accepts a component further down the hierarchy, for scripts that pass the root of a widget
// and not the part that is animated.
template <class T>
T* FindInChildren(Transform* t) {
    return t && t->gameObject() ? t->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}
// May change the object: when it has no CanvasGroup one is added and stays there after the tween,
// and the next call finds it. The result is null for a null transform or one without an object.
engine::CanvasGroup* CanvasGroupOrAdd(Transform* t) {
    if (auto* g = Find<engine::CanvasGroup>(t)) return g;
    return t && t->gameObject() ? t->gameObject()->AddComponent<engine::CanvasGroup>() : nullptr;
}
// Reads the whole colour and replaces alpha alone, so the tint of the graphic survives.
void SetAlpha(engine::Graphic* g, float a) {
    Color c = g->color();
    c.a = a;
    g->SetColor(c);
}
// x, y, z, w become red, green, blue, alpha. The fourth number counts: a Vector4 of 1, 1, 1, 0 is
// a fully transparent white.
Color ColorOf(const engine::Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// transformTexts: instance id -> the text found in the object or its children.
struct TextEntry {
    // Both references are weak, so the cache never keeps a closed widget alive; TransformText and
    // transformTextCount test them before an entry is used or counted.
    engine::Ref<Transform> owner;
    engine::Ref<engine::Text> text;
};
// One map for the whole process, built on first use. The caller gets a reference and works on the
// shared map itself.
std::unordered_map<int32_t, TextEntry>& Texts() {
    static std::unordered_map<int32_t, TextEntry> texts;
    return texts;
}

// Looks the role up again on each call instead of keeping a pointer. Callers must handle null, as
// the role may have left the scene since the script stored its id.
Actor* RoleOf(int64_t id) { return EntityMgr::Roles().GetRole(id); }
}  // namespace

// Makes a new handle for each call, and nil for a null tween. The handle does not own the tween,
// so the tween must already be held by the manager or by a running sequence.
TweenLua::Handle TweenLua::Wrap(const std::shared_ptr<Tween>& tween) {
    return tween ? std::make_shared<TweenHandle>(tween) : nullptr;
}

// ---- moves and rotations -------------------------------------------------------------------

TweenLua::Handle TweenLua::moveTo(Transform* t, Vector3 pos, float duration, bool snaping) {
    // This row takes no ease id, so the default of Settings applies.
    if (!t) return nullptr;
    // Move takes a world position; the localMove rows below take one relative to the parent.
    return Wrap(Configure(tween::Tweens::Move(t, pos, duration), {.snapping = snaping}));
}

TweenLua::Handle TweenLua::localMoveTo(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping) {
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::LocalMove(t, pos, duration), {.ease = EaseOf(type), .snapping = snaping}));
}

TweenLua::Handle TweenLua::localMoveToDelay(Transform* t, Vector3 pos, float duration, int32_t type, float delay,
                                            bool snaping) {
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::LocalMove(t, pos, duration),
                          {.ease = EaseOf(type), .snapping = snaping, .delay = delay}));
}

TweenLua::Handle TweenLua::MoveToHasHand(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping,
                                         const LuaBind::FunctionRef& onComplet, Param param) {
    // The callback arrives as a plain reference and not as an optional. It converts to Fn for
    // WithParam, which treats a dead function like a missing one.
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::Move(t, pos, duration),
                          {.ease = EaseOf(type), .snapping = snaping, .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::localRectMoveTo(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping) {
    // Goes through the callback variant without a function, so both Lua names share one start path
    // and cannot drift apart.
    return localRectMoveToCallBack(t, pos, duration, type, snaping, std::nullopt, {});
}

TweenLua::Handle TweenLua::localRectMoveToCallBack(Transform* t, Vector3 pos, float duration, int32_t type,
                                                   bool snaping, Fn onComplet, Param param) {
    // Needs a RectTransform, not just a Transform. Without one the script gets nil and onComplet
    // is not called, so a script that waits for the callback should check the handle.
    auto* rect = Find<engine::RectTransform>(t);
    if (!rect) return nullptr;
    // Started where the UI controls start it (the page scroll's snap), so both move alike.
    return Wrap(VelaUI::UILayoutTweens::AnchorPos3D(rect, pos, duration, type, snaping, WithParam(onComplet, param)));
}

TweenLua::Handle TweenLua::localMoveToParam(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping,
                                            Fn onComplet, Param param) {
    if (!t) return nullptr;
    // The fixed 0.2 s delay holds for a zero duration too.
    return Wrap(Configure(tween::Tweens::LocalMove(t, pos, duration),
                          {.ease = EaseOf(type), .snapping = snaping, .delay = 0.2f,
                           .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::localMoveToParamD(Transform* t, Vector3 pos, float duration, int32_t type, float delay,
                                             Fn onComplet, Param param) {
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::LocalMove(t, pos, duration),
                          {.ease = EaseOf(type), .delay = delay, .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::localMoveToParamX(Transform* t, float x, float duration, int32_t type, bool snaping,
                                             Fn onComplet, Param param) {
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::LocalMoveX(t, x, duration),
                          {.ease = EaseOf(type), .snapping = snaping, .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::localMoveToLoopParam(Transform* t, Vector3 pos, float duration, int32_t type, int32_t loops,
                                                int32_t loopType, Fn onComplet, Param param) {
    // onComplet belongs to the tween as a whole, not to a single loop; the tweens from
    // getPosTweener and getScaleTweener are the ones that report each step.
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::LocalMove(t, pos, duration),
                          {.ease = EaseOf(type), .loops = loops, .loopType = LoopOf(loopType),
                           .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::doLocalRotationTo(Transform* t, Vector3 euler, float duration, int32_t type, int32_t loops,
                                             int32_t loopType, int32_t rotateMode, Fn onComplet, Param param) {
    if (!t) return nullptr;
    // Brings the number from Lua into the range of the enum before the cast: -1 becomes 0 and 7
    // becomes 3.
    const auto mode = static_cast<tween::RotateMode>(std::clamp(rotateMode, 0, 3));
    return Wrap(Configure(tween::Tweens::LocalRotate(t, euler, duration, mode),
                          {.ease = EaseOf(type), .loops = loops, .loopType = LoopOf(loopType),
                           .onComplete = WithParam(onComplet, param)}));
}

namespace {
// Paused, kept after completion, onComplet(nil) after each loop step.
template <class T>
TweenLua::Handle Tweener(std::shared_ptr<T> t, int32_t type, const Fn& onComplet) {
    // The builders behind this start nothing: the script receives a paused tween and runs it with
    // playForward, playBackward or ToPlay. With auto-kill off it can be played again and again,
    // and its handle stays usable after the end, so the script has to Kill it when done. t must
    // not be null.
    t->SetEase(EaseOf(type)).SetAutoKill(false).SetPaused(true);
    if (onComplet && onComplet->IsAlive()) t->OnStepComplete([f = *onComplet] { f.Call(engine::Variant{}); });
    return TweenLua::Wrap(t);
}
}  // namespace

TweenLua::Handle TweenLua::getPosTweener(Transform* t, Vector3 pos, float duration, int32_t type, Fn onComplet) {
    if (!t) return nullptr;
    return Tweener(tween::Tweens::LocalMove(t, pos, duration), type, onComplet);
}

// ---- scales -----------------------------------------------------------------------------------

TweenLua::Handle TweenLua::scaleTo(Transform* t, Vector3 pos, float duration, int32_t type, float delay, Fn onComplet,
                                   Param param) {
    // Despite its name pos is the target scale here, one factor per axis, so 1, 1, 1 is the
    // natural size.
    if (!t) return nullptr;
    return Wrap(Configure(tween::Tweens::Scale(t, pos, duration),
                          {.ease = EaseOf(type), .delay = delay, .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::getScaleTweener(Transform* t, Vector3 pos, float duration, int32_t type, Fn onComplet) {
    if (!t) return nullptr;
    return Tweener(tween::Tweens::Scale(t, pos, duration), type, onComplet);
}

// Returns no handle, so a script cannot pause or kill this one tween through the facade; it has to
// run out or be ended by KillAll.
void TweenLua::MoveToTransform(Transform* t, Vector3 pos, float duration, int32_t type) {
    // The scale, despite the name: the callers rely on it.
    if (t) Configure(tween::Tweens::Scale(t, pos, duration), {.ease = EaseOf(type)});
}

// pos1 is a world position and pos2 a scale. Join starts the scaling together with the move
// appended just before it, so the order of these two lines matters.
void TweenLua::ScaleToTransform(Transform* t, Vector3 pos1, Vector3 pos2, float duration, Fn onComplet) {
    if (!t) return;
    auto seq = tween::Tweens::NewSequence();
    seq->Append(Part(tween::Tweens::Move(t, pos1, duration), Ease::InBack));
    seq->Join(Part(tween::Tweens::Scale(t, pos2, duration), Ease::InBack));
    // Appended after the joined pair, so with a duration of 0.5 the script is called at 0.5 s,
    // when both have ended. An empty callback is not added.
    if (auto cb = Plain(onComplet)) seq->AppendCallback(std::move(cb));
}

TweenLua::Handle TweenLua::scaleToSp(Transform* t, float size, int32_t type, float duration) {
    if (!t) return nullptr;
    // Set at once, so each call grows from the same half size whatever scale the object had: with
    // size 1 it goes from 0.5 to 1.
    t->SetLocalScale({0.5f, 0.5f, 0.5f});
    return Wrap(Configure(tween::Tweens::Scale(t, {size, size, size}, duration), {.ease = EaseOf(type)}));
}

TweenLua::Handle TweenLua::scaleToSpLoop(Transform* t, float size, int32_t type, float duration) {
    if (!t) return nullptr;
    // The pulse swings between natural size and the given size: with 1.2 it runs 1, 1.2, 1 and so
    // on. Without the reset, a second call in the middle of a pulse would take that moment's scale
    // as its lower end.
    t->SetLocalScale({1, 1, 1});
    return Wrap(Configure(tween::Tweens::Scale(t, {size, size, size}, duration),
                          {.ease = EaseOf(type), .loops = -1, .loopType = tween::LoopType::Yoyo}));
}

TweenLua::Handle TweenLua::scaleAnimLoop(Transform* t, float size, int32_t type, float duration, int32_t loopCount,
                                         Fn onComplet) {
    if (!t) return nullptr;
    // Starts from natural size as in scaleToSpLoop, but with a limited number of loops. In Yoyo
    // each pass counts as one loop, so loopCount 2 is one swing out and back, while 1 ends at the
    // given size.
    t->SetLocalScale({1, 1, 1});
    return Wrap(Configure(tween::Tweens::Scale(t, {size, size, size}, duration),
                          {.ease = EaseOf(type), .loops = loopCount, .loopType = tween::LoopType::Yoyo,
                           .onComplete = Plain(onComplet)}));
}

// ---- fades, fills and values --------------------------------------------------------------------

TweenLua::Handle TweenLua::doFade(Transform* t, float startValue, float endValue, float duration, Fn onComplet) {
    // Works on any object that exists, since a missing CanvasGroup is added. Null is left for a
    // null transform or one without an object, and then onComplet is not called.
    auto* group = CanvasGroupOrAdd(t);
    if (!group) return nullptr;
    // The start value is written twice for different reasons: here so the group shows it
    // immediately, and through SetFrom below so the tween counts from it and not from an alpha
    // read elsewhere.
    group->alpha = startValue;
    auto tw = tween::UiTweens::Fade(group, endValue, duration);
    tw->SetFrom(startValue);
    return Wrap(Configure(tw, {.onComplete = Plain(onComplet)}));
}

TweenLua::Handle TweenLua::transDOFade(Transform* t, float endValue, float duration, float delay, Fn onComplet,
                                       Param param) {
    auto* group = CanvasGroupOrAdd(t);
    if (!group) {
        // Unlike doFade, this row reports a missing object as finished: the callback runs at once
        // with its parameter, and the handle is nil.
        CallNow(onComplet, param);
        return nullptr;
    }
    // Takes effect before the delay: with a delay of 0.5 the group stands fully visible for half a
    // second and then fades. Other targets start from the alpha the group has. The test is for
    // exactly 0, so a target of 0.01 does not trigger it.
    if (endValue == 0) group->alpha = 1;  // shown first, then faded out
    return Wrap(Configure(tween::UiTweens::Fade(group, endValue, duration),
                          {.ease = Ease::Linear, .delay = delay, .onComplete = WithParam(onComplet, param)}));
}

std::vector<TweenLua::Handle> TweenLua::transDOFadeLst(Transform* t, float endValue, float duration, float delay,
                                                       Fn onComplet, Param param) {
    std::vector<Handle> out;
    // Gives the script an empty list and no callback; an object without graphics ends the same
    // way, as the loop below then has no last item.
    if (!t || !t->gameObject()) return out;
    const auto graphics = t->gameObject()->GetComponentsInChildren<engine::Graphic>(true);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Settings s{.delay = delay};
        // The tweens share delay and duration, so the last graphic can speak for all of them. With
        // three graphics just index 2 carries the callback, and the script is called once and not
        // three times.
        if (i + 1 == graphics.size()) s.onComplete = WithParam(onComplet, param);
        // One handle per graphic, in the order they were found. To stop the fade a script has to
        // kill each of them.
        out.push_back(Wrap(Configure(tween::Tweens::Fade(graphics[i], endValue, duration), s)));
    }
    return out;
}

TweenLua::Handle TweenLua::doCanvasGroup(Transform* t, float endValue, float duration, float delay, int32_t type,
                                         Fn onComplet, Param param) {
    // Uses an existing CanvasGroup and, unlike transDOFade, neither adds one nor calls back when
    // it is missing.
    auto* group = Find<engine::CanvasGroup>(t);
    if (!group) return nullptr;
    return Wrap(Configure(tween::UiTweens::Fade(group, endValue, duration),
                          {.ease = EaseOf(type), .delay = delay, .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::colorToLoop(Transform* t, float endAphlaValue, float duration, int32_t type, int32_t loops,
                                       int32_t loopType) {
    auto* image = Find<engine::Image>(t);
    if (!image) return nullptr;
    // Starts from the image's present colour and changes alpha alone, so the target has the same
    // red, green and blue and the loop is seen as a change of opacity.
    Color c = image->color();
    c.a = endAphlaValue;
    return Wrap(Configure(tween::Tweens::Colour(image, c, duration),
                          {.ease = EaseOf(type), .loops = loops, .loopType = LoopOf(loopType)}));
}

namespace {
// Reports the value the widget itself holds, read through a plain function pointer, and not a
// number computed by the tween. Without a live function no update callback is attached.
template <class W>
void OnValue(const std::shared_ptr<tween::ValueTween<float>>& tw, W* widget, const Fn& onUpdate, float (*read)(const W&)) {
    if (!onUpdate || !onUpdate->IsAlive()) return;
    tw->OnUpdate([f = *onUpdate, ref = engine::Ref<W>(widget), read] {
        // A widget destroyed while the tween runs gives null here, and the script is then simply
        // not called.
        if (W* w = ref.get()) f.Call(read(*w));
    });
}
}  // namespace

TweenLua::Handle TweenLua::imageDOFillAmount(Transform* t, float endValue, float duration, int32_t type, Fn onComplet,
                                             Param param, Fn onUpdate) {
    // Takes an image on the object or below it, while sliderDOValue wants the slider on the object
    // itself.
    auto* image = FindInChildren<engine::Image>(t);
    if (!image) return nullptr;
    // Kept in its concrete type until OnValue has attached the update callback; Wrap comes last
    // because a handle no longer shows that this is a float tween.
    auto tw = Configure(tween::UiTweens::FillAmount(image, endValue, duration),
                        {.ease = EaseOf(type), .onComplete = WithParam(onComplet, param)});
    OnValue<engine::Image>(tw, image, onUpdate, [](const engine::Image& i) { return i.fillAmount(); });
    return Wrap(tw);
}

TweenLua::Handle TweenLua::sliderDOValue(Transform* t, float endValue, float duration, int32_t type, Fn onComplet,
                                         Param param, Fn onUpdate) {
    auto* slider = Find<engine::Slider>(t);
    if (!slider) {
        // A missing slider counts as finished, so the callback runs now. imageDOFillAmount returns
        // nil without calling back in the same case.
        CallNow(onComplet, param);
        return nullptr;
    }
    auto tw = Configure(tween::UiTweens::SliderValue(slider, endValue, duration),
                        {.ease = EaseOf(type), .onComplete = WithParam(onComplet, param)});
    OnValue<engine::Slider>(tw, slider, onUpdate, [](const engine::Slider& s) { return s.value(); });
    return Wrap(tw);
}

TweenLua::Handle TweenLua::DoTextColor(Transform* t, Vector4 endValue, float duration, int32_t type, Fn onComplet,
                                       Param param) {
    auto* text = Find<engine::Text>(t);
    if (!text) return nullptr;
    // The target includes alpha: a script that wants to change just the tint must pass the text's
    // present alpha as w.
    return Wrap(Configure(tween::Tweens::Colour(text, ColorOf(endValue), duration),
                          {.ease = EaseOf(type), .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::textDOText(Transform* t, const std::string& endValue, float duration, int32_t type,
                                      Fn onComplet, Param param) {
    // Looks for the text on the object itself, whereas the number animations further down also
    // find one in its children.
    auto* text = Find<engine::Text>(t);
    if (!text) return nullptr;
    return Wrap(Configure(tween::UiTweens::Type(text, endValue, duration, true),
                          {.ease = EaseOf(type), .onComplete = WithParam(onComplet, param)}));
}

TweenLua::Handle TweenLua::textDOTextLoop(Transform* t, const std::string& endValue, float duration, int32_t type,
                                          int32_t loops, int32_t loopType) {
    auto* text = Find<engine::Text>(t);
    if (!text) return nullptr;
    return Wrap(Configure(tween::UiTweens::Type(text, endValue, duration, true),
                          {.ease = EaseOf(type), .loops = loops, .loopType = LoopOf(loopType)}));
}

TweenLua::Handle TweenLua::doShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato,
                                           float randomness, bool snapping, float delay, Fn onComplet, Param param) {
    if (!t) return nullptr;
    // The shake is built by hand, so it has to be added to the manager here for it to run. It
    // takes snapping in its constructor and sets no ease, which is why its delay and callback are
    // applied directly and not through Configure.
    auto tw = tween::TweenManager::Instance()->Add(
        std::make_shared<tween::ShakeTween>(t, duration, strength, vibrato, randomness, snapping, true));
    if (delay > 0) tw->SetDelay(delay);
    if (auto cb = WithParam(onComplet, param)) tw->OnComplete(std::move(cb));
    return Wrap(tw);
}

// Animates a bare number with no widget behind it, so there is no missing-widget case. If the
// value drives something on a screen, the script should kill the tween when that screen closes.
TweenLua::Handle TweenLua::DOToValue(float start, float end, float duration, Fn everyHandler, Fn onComplet) {
    std::function<void(float)> every;
    // Without a live handler every stays empty and the tween is still made, so the call can serve
    // as a timer that ends in onComplet.
    if (everyHandler && everyHandler->IsAlive()) every = [f = *everyHandler](float v) { f.Call(v); };
    return Wrap(Configure(tween::Tweens::Value(start, end, duration, std::move(every)),
                          {.ease = Ease::Linear, .onComplete = Plain(onComplet)}));
}

TweenLua::Handle TweenLua::RectDOFade(Transform* rect, Vector2 end, float duration, int32_t type) {
    // The size, despite the name: the callers rely on it.
    auto* r = Find<engine::RectTransform>(rect);
    if (!r) return nullptr;
    return Wrap(Configure(tween::UiTweens::Size(r, end, duration), {.ease = EaseOf(type)}));
}

TweenLua::Handle TweenLua::RectSizeMove(Transform* t, Vector2 end, float duration, float delay, int32_t type,
                                        Fn onComplet, Param param) {
    // The same size tween as RectDOFade, with a delay and a callback added.
    auto* r = Find<engine::RectTransform>(t);
    if (!r) return nullptr;
    return Wrap(Configure(tween::UiTweens::Size(r, end, duration),
                          {.ease = EaseOf(type), .delay = delay, .onComplete = WithParam(onComplet, param)}));
}

void TweenLua::GridLayoutGroupDOFade(Transform* glg, Vector2 end, float duration, int32_t easeType, Fn onComplet,
                                     Param param) {
    auto* grid = Find<engine::GridLayoutGroup>(glg);
    // Returns nothing, so the script cannot tell a missing grid from a started tween, and
    // onComplet is not called for one.
    if (!grid) return;
    // Duration 0 still runs through the manager: the cell size is set on the next update.
    VelaUI::UILayoutTweens::CellSize(grid, end, duration, easeType, WithParam(onComplet, param));
}

TweenLua::Handle TweenLua::layoutDOMinSize(Transform* t, Vector2 endValue, float duration, int32_t type, Fn onComplet,
                                           Param param) {
    // Takes a layout element from the object or its children, so scripts may pass a container.
    auto* element = FindInChildren<engine::LayoutElement>(t);
    if (!element) return nullptr;
    return Wrap(Configure(tween::UiTweens::MinSize(element, endValue, duration),
                          {.ease = EaseOf(type), .onComplete = WithParam(onComplet, param)}));
}

// ---- control ------------------------------------------------------------------------------------

namespace {
// Folds a nil handle, a released tween and a finished one into null. This is why the control
// functions do nothing on a stale handle and scripts need not check before calling them.
std::shared_ptr<Tween> LiveOf(TweenHandle* tw) { return tw ? tw->Live() : nullptr; }
}  // namespace

void TweenLua::playForward(TweenHandle* tw) {
    if (auto t = LiveOf(tw)) t->PlayForward();
}
// Most useful on the tweens from getPosTweener and getScaleTweener, which are kept at their end
// and can run back from there.
void TweenLua::playBackward(TweenHandle* tw) {
    if (auto t = LiveOf(tw)) t->PlayBackwards();
}
void TweenLua::ToPlay(TweenHandle* tw) {
    if (auto t = LiveOf(tw)) t->Play();
}
void TweenLua::ToPause(TweenHandle* tw) {
    if (auto t = LiveOf(tw)) t->Pause();
}
void TweenLua::Complete(TweenHandle* tw) {
    if (auto t = LiveOf(tw)) t->Complete();
}
void TweenLua::Kill(TweenHandle* tw, bool complete) {
    // t holds the tween during the call, so it stays valid even if the manager drops it while it
    // is being killed.
    if (auto t = LiveOf(tw)) t->Kill(complete);
}
// Sequences are wrapped in the same handle type as single tweens, so there is nothing different to
// do.
void TweenLua::KillSequence(TweenHandle* tw, bool complete) { Kill(tw, complete); }
// Goes to the shared manager and not to a list of Lua tweens, so tweens that C++ code has added
// there are ended too.
void TweenLua::KillAll() { tween::TweenManager::Instance()->KillAll(false); }

void TweenLua::ChangeEndValue(TweenHandle* tw, float endValue) {
    // The cast lets this work on float tweens such as a fill amount or a slider value. For another
    // kind of tween, or a dead handle, it gives null and the call has no effect.
    if (auto f = std::dynamic_pointer_cast<tween::ValueTween<float>>(LiveOf(tw))) f->ChangeEndValue(endValue);
}

void TweenLua::ChangeEndValue(TweenHandle* tw, Vector3 endValue) {
    // The counterpart for tweens whose value is a Vector3; a float tween is left alone.
    if (auto v = std::dynamic_pointer_cast<tween::ValueTween<Vector3>>(LiveOf(tw))) v->ChangeEndValue(endValue);
}

bool TweenLua::IsPlaying(TweenHandle* tw) {
    auto t = LiveOf(tw);
    return t && t->IsPlaying();
}

void TweenLua::SetDelay(TweenHandle* tw, float delay) {
    // Passes the delay on as it is, without the test for a positive value that Configure makes.
    if (auto t = LiveOf(tw)) t->SetDelay(delay);
}

// ---- number animations ----------------------------------------------------------------------

engine::Text* TweenLua::TransformText(Transform* t) {
    if (!t) return nullptr;
    auto& texts = Texts();
    // The cache spares the search through the children on each number shown. The key is the
    // instance id, so an entry holds no strong reference to its object.
    const int32_t key = t->GetInstanceID();
    auto it = texts.find(key);
    if (it != texts.end()) {
        // An id match alone is not enough: the entry must belong to this very transform, and its
        // text must still exist.
        if (it->second.owner.get() == t && it->second.text) return it->second.text.get();
        texts.erase(it);  // its object or text is gone (or the id was reused)
    }
    engine::Text* text = t->gameObject() ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    // Only hits are stored. An object without a text is searched again next time, so a text added
    // later is found.
    if (text) texts[key] = TextEntry{engine::Ref<Transform>(t), engine::Ref<engine::Text>(text)};
    return text;
}

// Sweeps before it counts. Entries of destroyed widgets are otherwise removed only when their id
// is looked up again, so calling this also trims the map.
size_t TweenLua::transformTextCount() {
    std::erase_if(Texts(), [](const auto& e) { return !e.second.owner || !e.second.text; });
    return Texts().size();
}

namespace {
// Lets the callers write a path as a braced list, which std::make_shared could not take directly
// in PathPart.
std::vector<Vector3> Points(std::initializer_list<Vector3> list) { return list; }

std::shared_ptr<tween::PathTween> PathPart(Transform* t, std::vector<Vector3> points, float duration, Ease ease) {
    // Built directly and never given to the manager, so unlike the ready-made tweens it needs no
    // Detach before it joins a sequence.
    auto path = std::make_shared<tween::PathTween>(t, std::move(points), duration, 10, false);
    path->SetEase(ease);
    return path;
}
// One factor for all three axes; ScaleV below takes them separately, for EXPFloatAni, which leaves
// z at 1.
std::shared_ptr<Tween> ScalePart(Transform* t, float s, float duration, Ease ease) {
    return Part(tween::Tweens::Scale(t, {s, s, s}, duration), ease);
}
std::shared_ptr<Tween> ScaleV(Transform* t, Vector3 s, float duration, Ease ease) {
    return Part(tween::Tweens::Scale(t, s, duration), ease);
}
std::shared_ptr<Tween> TextFade(engine::Text* text, float to, float duration, Ease ease) {
    return Part(tween::Tweens::Fade(text, to, duration), ease);
}
// Call it after the last part has been placed: the callback goes to the end the sequence has at
// that moment.
std::shared_ptr<tween::Sequence> Finish(std::shared_ptr<tween::Sequence> seq, const Fn& onComplet) {
    if (auto cb = Plain(onComplet)) seq->AppendCallback(std::move(cb));
    return seq;
}
// The text of a number animation; a missing one calls back at once.
engine::Text* TextOrCallBack(Transform* t, const Fn& onComplet) {
    engine::Text* text = TweenLua::TransformText(t);
    // The callback runs without arguments and before the animation function returns nil, so a
    // script that recycles its number widgets in the callback gets this one back as well.
    if (!text && onComplet && onComplet->IsAlive()) onComplet->Call();
    return text;
}
}  // namespace

TweenLua::Handle TweenLua::EXPFloatAni(Transform* t, Vector3 posOffset, float duration, Fn onComplet) {
    engine::Text* text = TextOrCallBack(t, onComplet);
    if (!text) return nullptr;
    // Not null here: a text was found, so t has an object and a missing group is added to it.
    auto* group = CanvasGroupOrAdd(t);
    // The last run left the group at alpha 0, so a reused widget has to be made visible again; the
    // text's own alpha is reset too, as the other animations fade that one.
    group->alpha = 1;
    SetAlpha(text, 1);
    // The offset counts from where the object is now. A widget used again without being put back
    // starts from the end of its last flight.
    const Vector3 p = t->localPosition();
    // Length of each half of the pop, at most 0.2 s and never more than half the whole. For
    // duration 1 it grows until 0.2 and is back at 0.4; for duration 0.3 each half takes 0.15 and
    // the pop just fits.
    const float h = std::min(duration * 0.5f, 0.2f);
    auto seq = tween::Tweens::NewSequence();
    seq->Insert(0, ScaleV(t, {1.1f, 1.1f, 1}, h, tween::kDefaultEase));
    seq->Insert(0, Part(tween::Tweens::LocalMove(t, p + posOffset, duration), Ease::Linear));
    seq->Insert(h, ScaleV(t, {1, 1, 1}, h, tween::kDefaultEase));
    // The last fifth: with duration 1 the group fades from 0.8 to 1.0 while the move is still
    // running.
    seq->Insert(0.8f * duration, Part(tween::UiTweens::Fade(group, 0, 0.2f * duration), tween::kDefaultEase));
    return Wrap(Finish(seq, onComplet));
}

TweenLua::Handle TweenLua::NormalFloatAni(Transform* t, Vector3 o, float duration, float size, Fn onComplet) {
    engine::Text* text = TextOrCallBack(t, onComplet);
    if (!text) return nullptr;
    SetAlpha(text, 1);
    const Vector3 p = t->localPosition();
    // The flight is cut in sevenths: one to grow, two to rise and four to fall. With duration 0.7
    // the parts change over at 0.1 and 0.3 s.
    const float d = duration / 7;
    // Ends the rise and begins the fall. Both paths use the same point, so the number does not
    // jump where they meet.
    const Vector3 mid{p.x + o.x, p.y + o.y, p.z + o.z};
    auto seq = tween::Tweens::NewSequence();
    seq->Append(ScalePart(t, size, d, Ease::Linear));
    // With p at the origin and an offset of 100, 100, 0 the rise passes 50, 80 and ends at 100,
    // 100; the second path then falls through 130, 90 to 150, 40.
    seq->Append(PathPart(t, Points({p, {p.x + 0.5f * o.x, p.y + 0.8f * o.y, p.z}, mid}), 2 * d, Ease::OutQuad));
    // Runs beside the rise and ends with it at 3 * d, so the fall appended next still begins
    // there. The number shrinks by a fixed 0.3, so size 1.5 settles at 1.2.
    seq->Insert(d, ScalePart(t, size - 0.3f, 2 * d, Ease::Linear));
    seq->Append(PathPart(t, Points({mid, {p.x + 1.3f * o.x, p.y + 0.9f * o.y, p.z}, {p.x + 1.5f * o.x, p.y + 0.4f * o.y, p.z}}),
                         4 * d, Ease::InQuad));
    // Begins together with the fall, so the number is fully opaque while it rises.
    seq->Insert(3 * d, TextFade(text, 0, 5 * d, Ease::InSine));
    return Wrap(Finish(seq, onComplet));
}

TweenLua::Handle TweenLua::NormalFloatAniSelf(Transform* t, Vector3 o, float duration, float size, Fn onComplet) {
    engine::Text* text = TextOrCallBack(t, onComplet);
    if (!text) return nullptr;
    SetAlpha(text, 1);
    // Here o.x and o.y shape the arc relative to p, but o.z is no depth: it is the local height at
    // which the number lands.
    const Vector3 p = t->localPosition();
    const float d = duration / 7;
    auto seq = tween::Tweens::NewSequence();
    seq->Append(PathPart(t, Points({p, {p.x + o.x, p.y + 0.5f * o.y, p.z}, {p.x + 1.4f * o.x, p.y + 0.7f * o.y, p.z}}),
                         3 * d, Ease::Linear));
    // With p.y 50 and o.z -30 the last two points lie at heights 10 and -30. Sideways the path
    // ends 2.5 times o.x from the start.
    seq->Append(PathPart(t,
                         Points({{p.x + 2 * o.x, p.y, p.z}, {p.x + 2.2f * o.x, (p.y + o.z) * 0.5f, p.z}, {p.x + 2.5f * o.x, o.z, p.z}}),
                         4 * d, Ease::InSine));
    seq->Insert(0, ScalePart(t, size, d, Ease::Linear));
    seq->Insert(d, ScalePart(t, size - 0.3f, d, Ease::Linear));
    // The fade covers the last 30 percent and ends with the flight: with duration 0.7 it runs from
    // 0.49 to 0.7 s.
    seq->Insert(4.9f * d, TextFade(text, 0, 2.1f * d, Ease::InSine));
    return Wrap(Finish(seq, onComplet));
}

namespace {
// Shared by CritFloatAni and PursureAnim. Exactly one of text and group is given, and it decides
// what fades at the end; with both null the fade would use a null text. The callers reset the
// alpha beforehand.
TweenLua::Handle Crit(Transform* t, Vector3 posOffset, float size, float duration, const Fn& onComplet,
                      engine::Text* text, engine::CanvasGroup* group) {
    const Vector3 p = t->localPosition();
    // A unit of time and not the whole length: the parts last 2, 1, 1, 2 and 3 units. With
    // duration 0.5 a unit is 0.1 s, so the hold takes 0.2 s and the fade 0.3 s.
    const float d = duration / 5;
    auto seq = tween::Tweens::NewSequence();
    seq->Insert(0, Part(tween::Tweens::LocalMove(t, p + posOffset, 2 * d), Ease::OutBack));
    seq->Append(ScalePart(t, size, d, Ease::OutBack));
    // The number settles at 1.5 whatever size was, so size sets just the first punch.
    seq->Append(ScalePart(t, 1.5f, d, Ease::OutBack));
    seq->AppendInterval(2 * d);
    if (group) seq->Append(Part(tween::UiTweens::Fade(group, 0, 3 * d), Ease::Linear));
    else seq->Append(TextFade(text, 0, 3 * d, Ease::Linear));
    return TweenLua::Wrap(Finish(seq, onComplet));
}
}  // namespace

TweenLua::Handle TweenLua::CritFloatAni(Transform* t, Vector3 posOffset, float size, float duration, Fn onComplet) {
    engine::Text* text = TextOrCallBack(t, onComplet);
    if (!text) return nullptr;
    SetAlpha(text, 1);
    // A null group makes Crit fade the text itself.
    return Crit(t, posOffset, size, duration, onComplet, text, nullptr);
}

TweenLua::Handle TweenLua::PursureAnim(Transform* t, Vector3 posOffset, float size, float duration, Fn onComplet) {
    // Fades a whole group, so no text is needed. The group must already exist, as none is added;
    // without it the callback runs at once and the handle is nil.
    auto* group = Find<engine::CanvasGroup>(t);
    if (!group) {
        if (onComplet && onComplet->IsAlive()) onComplet->Call();
        return nullptr;
    }
    group->alpha = 1;
    return Crit(t, posOffset, size, duration, onComplet, nullptr, group);
}

TweenLua::Handle TweenLua::AddFloatAni(Transform* t, Vector3 posOffset, float duration, float size, Fn onComplet) {
    engine::Text* text = TextOrCallBack(t, onComplet);
    if (!text) return nullptr;
    // The reverse of the others: the text starts invisible and fades in over the whole duration.
    // It is still visible at the end, so hiding it is up to the script.
    SetAlpha(text, 0);
    const Vector3 p = t->localPosition();
    // The scaling happens in the first half: with duration 0.8 it reaches size between 0.1 and 0.2
    // s and 1.2 between 0.2 and 0.4 s, while the move goes on to the end.
    const float a = duration / 8;
    auto seq = tween::Tweens::NewSequence();
    seq->Append(Part(tween::Tweens::LocalMove(t, p + posOffset, duration), Ease::Linear));
    seq->Insert(a, ScalePart(t, size, a, Ease::Linear));
    seq->Insert(2 * a, ScalePart(t, 1.2f, 2 * a, Ease::Linear));
    seq->Insert(0, TextFade(text, 1, duration, Ease::Linear));
    return Wrap(Finish(seq, onComplet));
}

// The vectors carry mixed values: endScale.x and endScale.y are two uniform scales played in turn,
// endScale.z is the share of the time before the fade, and endPos.z is the length of the final
// drift. There is no callback, so a missing text just gives nil.
TweenLua::Handle TweenLua::LevelUpMove(Transform* t, Vector3 endPos, Vector3 endScale, float duration) {
    engine::Text* text = TransformText(t);
    if (!text) return nullptr;
    SetAlpha(text, 1);
    // The share before the fade is kept in 0..1, so no part gets a negative duration.
    const float share = std::clamp(endScale.z, 0.0f, 1.0f);
    // With duration 1 and a share of 0.6, T is 0.6 s and the fade gets the remaining 0.4 s. A
    // share of 1 leaves the fade no time.
    const float T = share * duration;
    const float z = t->localPosition().z;  // the text stays on its UI plane
    auto seq = tween::Tweens::NewSequence();
    // This first scaling comes on top of the duration: for T 0.6 it adds 0.06 s, so the whole
    // sequence takes 1.06 s.
    seq->Append(ScalePart(t, endScale.x, 0.1f * T, Ease::Linear));
    seq->Append(Part(tween::Tweens::LocalMove(t, {endPos.x, endPos.y, z}, T), Ease::Linear));
    seq->Join(ScalePart(t, endScale.y, T, Ease::Linear));
    seq->Append(TextFade(text, 0, duration - T, Ease::Linear));
    // Drifts on from the end point while the text fades. With endPos.z 50 it moves another 50
    // sideways and 20 up.
    seq->Join(Part(tween::Tweens::LocalMove(t, {endPos.x + endPos.z, endPos.y + 0.4f * endPos.z, z}, duration - T),
                   Ease::Linear));
    return Wrap(seq);
}

// ---- role tweens --------------------------------------------------------------------------------

TweenLua::Handle TweenLua::RoleJumpTo(int64_t roleId, Vector3 pos, int32_t type, float duration, bool /*snaping*/,
                                      const LuaBind::FunctionRef& onComplet, const LuaBind::FunctionRef& onJumpDown) {
    std::function<void(int64_t)> done, down;
    // The functions are copied, as the parameters are references that need not outlive this call.
    // The callbacks receive the role's id and not a pointer, so a script can look the role up
    // again.
    if (onComplet.IsAlive()) done = [f = onComplet](int64_t id) { f.Call(id); };
    if (onJumpDown.IsAlive()) down = [f = onJumpDown](int64_t id) { f.Call(id); };
    return Wrap(RoleTweens::RoleJumpTo(roleId, pos, EaseOf(type), duration, std::move(done), std::move(down)));
}

void TweenLua::scaleRoleTo(int64_t roleId, float scale, float dur) {
    Actor* role = RoleOf(roleId);
    // The tests come before SetScale, so a role without a model or a parent is left wholly
    // unchanged.
    if (!role || !role->Prefab()) return;
    engine::Transform* parent = role->Prefab()->transform()->parent();
    if (!parent) return;
    // The role gets its new scale at once, while the parent of its model is brought there over
    // dur. The parent is animated, so the model's own local scale is not touched by the tween.
    role->SetScale(scale);
    tween::Tweens::Scale(parent, {scale, scale, scale}, dur);
}

namespace {
// Starts three tweens for each material, one per dye channel, all towards the same colour: a model
// with two materials gets six. No handle is returned, so a caller cannot stop them one by one.
void DyeRenderers(Actor* role, Color to, float dur) {
    if (!role->Prefab()) return;
    for (engine::Renderer* r : role->Prefab()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Particle renderers are left out, so effects attached to the model keep their colours.
        if (dynamic_cast<engine::ParticleSystemRenderer*>(r)) continue;
        for (const auto& m : r->sharedMaterials()) {
            // A material slot can be empty, and there is nothing to animate in it.
            if (!m) continue;
            for (const char* prop : {"_Dyeing_R", "_Dyeing_G", "_Dyeing_B"}) tween::Tweens::MaterialColour(m.get(), prop, to, dur);
        }
    }
}
}  // namespace

void TweenLua::modelColorTo(int64_t roleId, Vector4 endValue, float dur) {
    if (Actor* role = RoleOf(roleId)) DyeRenderers(role, ColorOf(endValue), dur);
}

void TweenLua::modelColorToReBack(int64_t roleId, float dur, Vector4 toColor) {
    Actor* role = RoleOf(roleId);
    if (!role) return;
    // The squared length tells whether all four numbers are practically zero. A zero vector takes
    // the dye back through DyeRenderers. Alpha is part of the sum, so 0, 0, 0, 1 gives 1 and goes
    // on to the cached materials.
    const float sq = toColor.x * toColor.x + toColor.y * toColor.y + toColor.z * toColor.z + toColor.w * toColor.w;
    if (sq < 1e-10f) {
        DyeRenderers(role, ColorOf(toColor), dur);
        return;
    }
    // The key is built from the role id: role 42 is looked up as 42_ChangeModelColor. The
    // materials must have been stored under that name before this call.
    const engine::Variant* cached =
        LuaDataCache::Instance() ? LuaDataCache::Instance()->GetDataWithDataName(std::to_string(roleId) + "_ChangeModelColor")
                                 : nullptr;
    // Nothing stored means there are no materials to tint: the error is logged and the role stays
    // as it is.
    if (!cached || cached->IsNil()) {
        engine::Debug::LogError("    没有缓存的mat数据");
        return;
    }
    // The cached map from material to colour: its materials (a material, or a pair whose first
    // item is the material); the stored colours are not used.
    auto tweenMaterial = [&](const engine::Variant& v) {
        // An object that is not a material gives null from the cast and is skipped without
        // stopping the loop.
        auto* m = dynamic_cast<engine::Material*>(v.AsObject());
        if (m) tween::Tweens::MaterialColour(m, "_Color", ColorOf(toColor), dur);
    };
    // A single material may be stored without a list around it.
    if (cached->kind() != engine::Variant::Kind::Array) {
        tweenMaterial(*cached);
        return;
    }
    for (const engine::Variant& item : cached->AsArray()) {
        // The test for an empty array must come first, as front() on an empty array is undefined
        // behaviour.
        if (item.kind() == engine::Variant::Kind::Array && !item.AsArray().empty()) tweenMaterial(item.AsArray().front());
        else tweenMaterial(item);
    }
}

TweenLua::Handle TweenLua::doCirclePath(int64_t entityId, float durtion, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                        Vector3 p5, Vector3 p6, Vector3 p7) {
    Actor* role = RoleOf(entityId);
    if (!role || !role->Transform()) return nullptr;
    engine::Transform* t = role->Transform();
    // The role is put on the first point before the tween's first update, so it does not show at
    // its old place when the path begins.
    t->SetLocalPosition(p1);
    auto path = std::make_shared<tween::PathTween>(t, std::vector<Vector3>{p1, p2, p3, p4, p5, p6, p7}, durtion, 20, true);
    path->SetLookAt(0.01f, Vector3::forward(), Vector3::up());
    // With an ease that slows down at its ends, the role would visibly brake at each restart;
    // linear keeps the pace even across loops.
    path->SetEase(Ease::Linear);
    path->SetLoops(-1, tween::LoopType::Restart);
    // Built by hand like the shake, so it is handed to the manager here. There is no callback, so
    // a script that wants to end the path keeps the handle and kills it.
    return Wrap(tween::TweenManager::Instance()->Add(path));
}

// ---- the Lua surface --------------------------------------------------------------------------

void TweenLua::Bind(lua_State* L) {
    using engine::Vector4;
    // Lets scripts read and build the four-part values that DoTextColor, modelColorTo and
    // modelColorToReBack take.
    LuaBind::ClassBuilder<Vector4>(L, "Vector4")
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Static("New", [](float x, float y, float z, float w) { return Vector4{x, y, z, w}; });
    // Registered without members: to Lua a handle is an opaque value, useful only as an argument
    // to the control functions.
    LuaBind::ClassBuilder<TweenHandle>(L, "TweenHandle");

    // Extra lambdas behind a name are further forms of the call. Kill and KillSequence with just a
    // handle pass false for complete. ChangeEndValue has a form for a number, one for a Vector3
    // and one that accepts other values, or none, and does nothing. IsPlaying without an argument
    // answers false. A new member must be added here to be visible to scripts, with its name
    // spelled as they call it.
    LuaBind::Facade(L, "TweenLua")
        // moves and rotations
        .Function("moveTo", &TweenLua::moveTo)
        .Function("localMoveTo", &TweenLua::localMoveTo)
        .Function("localMoveToDelay", &TweenLua::localMoveToDelay)
        .Function("MoveToHasHand", &TweenLua::MoveToHasHand)
        .Function("localRectMoveTo", &TweenLua::localRectMoveTo)
        .Function("localRectMoveToCallBack", &TweenLua::localRectMoveToCallBack)
        .Function("localMoveToParam", &TweenLua::localMoveToParam)
        .Function("localMoveToParamD", &TweenLua::localMoveToParamD)
        .Function("localMoveToParamX", &TweenLua::localMoveToParamX)
        .Function("localMoveToLoopParam", &TweenLua::localMoveToLoopParam)
        .Function("doLocalRotationTo", &TweenLua::doLocalRotationTo)
        .Function("getPosTweener", &TweenLua::getPosTweener)
        // scales
        .Function("scaleTo", &TweenLua::scaleTo)
        .Function("getScaleTweener", &TweenLua::getScaleTweener)
        .Function("MoveToTransform", &TweenLua::MoveToTransform)
        .Function("ScaleToTransform", &TweenLua::ScaleToTransform)
        .Function("scaleToSp", &TweenLua::scaleToSp)
        .Function("scaleToSpLoop", &TweenLua::scaleToSpLoop)
        .Function("scaleAnimLoop", &TweenLua::scaleAnimLoop)
        // fades, fills and values
        .Function("doFade", &TweenLua::doFade)
        .Function("transDOFade", &TweenLua::transDOFade)
        .Function("transDOFadeLst", &TweenLua::transDOFadeLst)
        .Function("doCanvasGroup", &TweenLua::doCanvasGroup)
        .Function("colorToLoop", &TweenLua::colorToLoop)
        .Function("imageDOFillAmount", &TweenLua::imageDOFillAmount)
        .Function("sliderDOValue", &TweenLua::sliderDOValue)
        .Function("DoTextColor", &TweenLua::DoTextColor)
        .Function("textDOText", &TweenLua::textDOText)
        .Function("textDOTextLoop", &TweenLua::textDOTextLoop)
        .Function("doShakePosition", &TweenLua::doShakePosition)
        .Function("DOToValue", &TweenLua::DOToValue)
        .Function("RectDOFade", &TweenLua::RectDOFade)
        .Function("RectSizeMove", &TweenLua::RectSizeMove)
        .Function("GridLayoutGroupDOFade", &TweenLua::GridLayoutGroupDOFade)
        .Function("layoutDOMinSize", &TweenLua::layoutDOMinSize)
        // control
        .Function("playForward", &TweenLua::playForward)
        .Function("playBackward", &TweenLua::playBackward)
        .Function("ToPlay", &TweenLua::ToPlay)
        .Function("ToPause", &TweenLua::ToPause)
        .Function("Complete", &TweenLua::Complete)
        .Function("Kill", &TweenLua::Kill, [](TweenHandle* tw) { TweenLua::Kill(tw, false); })
        .Function("KillSequence", &TweenLua::KillSequence, [](TweenHandle* tw) { TweenLua::KillSequence(tw, false); })
        .Function("KillAll", &TweenLua::KillAll)
        .Function("ChangeEndValue", [](TweenHandle* tw, float v) { TweenLua::ChangeEndValue(tw, v); },
                  [](TweenHandle* tw, Vector3 v) { TweenLua::ChangeEndValue(tw, v); },
                  [](TweenHandle*, std::optional<engine::Variant>) {})
        .Function("IsPlaying", &TweenLua::IsPlaying, [] { return false; })
        .Function("SetDelay", &TweenLua::SetDelay)
        // number animations
        .Function("EXPFloatAni", &TweenLua::EXPFloatAni)
        .Function("NormalFloatAni", &TweenLua::NormalFloatAni)
        .Function("NormalFloatAniSelf", &TweenLua::NormalFloatAniSelf)
        .Function("CritFloatAni", &TweenLua::CritFloatAni)
        .Function("PursureAnim", &TweenLua::PursureAnim)
        .Function("AddFloatAni", &TweenLua::AddFloatAni)
        .Function("LevelUpMove", &TweenLua::LevelUpMove)
        // role tweens
        .Function("RoleJumpTo", &TweenLua::RoleJumpTo)
        .Function("scaleRoleTo", &TweenLua::scaleRoleTo)
        .Function("modelColorTo", &TweenLua::modelColorTo)
        .Function("modelColorToReBack", &TweenLua::modelColorToReBack)
        .Function("doCirclePath", &TweenLua::doCirclePath);
}
