#pragma once
// The scripts' tween facade (Lua "TweenLua"): builders that start one tween or one sequence
// with fixed settings on the tween manager, the control operations on what they return, the
// floating numbers above roles (number animations) and the role tweens. Static; main thread.
//
// Handles: a builder hands back a TweenHandle, an opaque value holding the tween weakly. Once
// its tween has ended or was killed, every control operation on the handle does nothing and
// IsPlaying is false; a nil handle is the same. Lua callbacks live in the tween and are
// released with it (the manager releases a tween once it has ended or was killed).
//
// Ease ids are tween::Ease values (0 the default ease, unknown ids linear); loop types 0
// Restart, 1 Yoyo, 2 Incremental, -1 loops for ever; rotate modes tween::RotateMode. A missing
// object gives nil or nothing, or calls back at once where the builder says so. The role
// tweens look the role up by id in the entity registry and call back with the role id.
//
// transformTexts: the number animations' text lookup, keyed by the object's instance id. A
// found text is cached, a missing one is not (a text added later is found); an entry whose
// text or object is destroyed is dropped when met, so a reused id never returns another
// object's text.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <lua.hpp>

#include "platform/engine/Variant.h"
#include "platform/engine/math/Vector.h"
#include "platform/lua/FunctionRef.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
namespace tween {
class Tween;
}

// The Lua value of a running tween: weak, so a script that keeps it cannot keep the tween.
class TweenHandle {
public:
    explicit TweenHandle(std::weak_ptr<tween::Tween> tween) : tween_(std::move(tween)) {}
    // The tween while it runs (alive and not killed); null once it has ended.
    std::shared_ptr<tween::Tween> Live() const;

private:
    std::weak_ptr<tween::Tween> tween_;
};

class TweenLua {
public:
    using Handle = std::shared_ptr<TweenHandle>;
    using Fn = std::optional<LuaBind::FunctionRef>;
    // The callback's parameter; may be left out (nil).
    using Param = std::optional<engine::Variant>;
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;
    using Transform = engine::Transform;

    // Registers the whole Lua surface (one list).
    static void Bind(lua_State* L);
    // A handle of a tween (nil for null); for other facades and tests.
    static Handle Wrap(const std::shared_ptr<tween::Tween>& tween);

    // ---- moves and rotations ----
    static Handle moveTo(Transform* t, Vector3 pos, float duration, bool snaping);
    static Handle localMoveTo(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping);
    static Handle localMoveToDelay(Transform* t, Vector3 pos, float duration, int32_t type, float delay, bool snaping);
    static Handle MoveToHasHand(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping,
                                const LuaBind::FunctionRef& onComplet, Param param);
    static Handle localRectMoveTo(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping);
    static Handle localRectMoveToCallBack(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping,
                                          Fn onComplet, Param param);
    static Handle localMoveToParam(Transform* t, Vector3 pos, float duration, int32_t type, bool snaping, Fn onComplet,
                                   Param param);
    static Handle localMoveToParamD(Transform* t, Vector3 pos, float duration, int32_t type, float delay, Fn onComplet,
                                    Param param);
    static Handle localMoveToParamX(Transform* t, float x, float duration, int32_t type, bool snaping, Fn onComplet,
                                    Param param);
    static Handle localMoveToLoopParam(Transform* t, Vector3 pos, float duration, int32_t type, int32_t loops,
                                       int32_t loopType, Fn onComplet, Param param);
    static Handle doLocalRotationTo(Transform* t, Vector3 euler, float duration, int32_t type, int32_t loops,
                                    int32_t loopType, int32_t rotateMode, Fn onComplet, Param param);
    static Handle getPosTweener(Transform* t, Vector3 pos, float duration, int32_t type, Fn onComplet);

    // ---- scales ----
    static Handle scaleTo(Transform* t, Vector3 pos, float duration, int32_t type, float delay, Fn onComplet, Param param);
    static Handle getScaleTweener(Transform* t, Vector3 pos, float duration, int32_t type, Fn onComplet);
    static void MoveToTransform(Transform* t, Vector3 pos, float duration, int32_t type);
    static void ScaleToTransform(Transform* t, Vector3 pos1, Vector3 pos2, float duration, Fn onComplet);
    static Handle scaleToSp(Transform* t, float size, int32_t type, float duration);
    static Handle scaleToSpLoop(Transform* t, float size, int32_t type, float duration);
    static Handle scaleAnimLoop(Transform* t, float size, int32_t type, float duration, int32_t loopCount, Fn onComplet);

    // ---- fades, fills and values ----
    static Handle doFade(Transform* t, float startValue, float endValue, float duration, Fn onComplet);
    static Handle transDOFade(Transform* t, float endValue, float duration, float delay, Fn onComplet, Param param);
    static std::vector<Handle> transDOFadeLst(Transform* t, float endValue, float duration, float delay, Fn onComplet,
                                              Param param);
    static Handle doCanvasGroup(Transform* t, float endValue, float duration, float delay, int32_t type, Fn onComplet,
                                Param param);
    static Handle colorToLoop(Transform* t, float endAphlaValue, float duration, int32_t type, int32_t loops,
                              int32_t loopType);
    static Handle imageDOFillAmount(Transform* t, float endValue, float duration, int32_t type, Fn onComplet, Param param,
                                    Fn onUpdate);
    static Handle sliderDOValue(Transform* t, float endValue, float duration, int32_t type, Fn onComplet, Param param,
                                Fn onUpdate);
    static Handle DoTextColor(Transform* t, Vector4 endValue, float duration, int32_t type, Fn onComplet, Param param);
    static Handle textDOText(Transform* t, const std::string& endValue, float duration, int32_t type, Fn onComplet,
                             Param param);
    static Handle textDOTextLoop(Transform* t, const std::string& endValue, float duration, int32_t type, int32_t loops,
                                 int32_t loopType);
    static Handle doShakePosition(Transform* t, float duration, Vector3 strength, int32_t vibrato, float randomness,
                                  bool snapping, float delay, Fn onComplet, Param param);
    static Handle DOToValue(float start, float end, float duration, Fn everyHandler, Fn onComplet);
    static Handle RectDOFade(Transform* rect, engine::Vector2 end, float duration, int32_t type);
    static Handle RectSizeMove(Transform* t, engine::Vector2 end, float duration, float delay, int32_t type, Fn onComplet,
                               Param param);
    static void GridLayoutGroupDOFade(Transform* glg, engine::Vector2 end, float duration, int32_t easeType, Fn onComplet,
                                      Param param);
    static Handle layoutDOMinSize(Transform* t, engine::Vector2 endValue, float duration, int32_t type, Fn onComplet,
                                  Param param);

    // ---- control (each does nothing for a nil or ended handle) ----
    static void playForward(TweenHandle* tw);
    static void playBackward(TweenHandle* tw);
    static void ToPlay(TweenHandle* tw);
    static void ToPause(TweenHandle* tw);
    static void Complete(TweenHandle* tw);
    static void Kill(TweenHandle* tw, bool complete);
    static void KillSequence(TweenHandle* tw, bool complete);
    static void KillAll();
    // A number for float tweens, a Vector3 for vector tweens; another kind does nothing.
    static void ChangeEndValue(TweenHandle* tw, float endValue);
    static void ChangeEndValue(TweenHandle* tw, Vector3 endValue);
    static bool IsPlaying(TweenHandle* tw);
    static void SetDelay(TweenHandle* tw, float delay);

    // ---- number animations (onComplet is a plain callback) ----
    static Handle EXPFloatAni(Transform* t, Vector3 posOffset, float duration, Fn onComplet);
    static Handle NormalFloatAni(Transform* t, Vector3 posOffset, float duration, float size, Fn onComplet);
    static Handle NormalFloatAniSelf(Transform* t, Vector3 posOffset, float duration, float size, Fn onComplet);
    static Handle CritFloatAni(Transform* t, Vector3 posOffset, float size, float duration, Fn onComplet);
    static Handle PursureAnim(Transform* t, Vector3 posOffset, float size, float duration, Fn onComplet);
    static Handle AddFloatAni(Transform* t, Vector3 posOffset, float duration, float size, Fn onComplet);
    static Handle LevelUpMove(Transform* t, Vector3 endPos, Vector3 endScale, float duration);
    // The cached text of an object (the number animations' lookup); null when it has none.
    static engine::Text* TransformText(Transform* t);
    static size_t transformTextCount();

    // ---- role tweens ----
    static Handle RoleJumpTo(int64_t roleId, Vector3 pos, int32_t type, float duration, bool snaping,
                             const LuaBind::FunctionRef& onComplet, const LuaBind::FunctionRef& onJumpDown);
    static void scaleRoleTo(int64_t roleId, float scale, float dur);
    static void modelColorTo(int64_t roleId, Vector4 endValue, float dur);
    static void modelColorToReBack(int64_t roleId, float dur, Vector4 toColor);
    static Handle doCirclePath(int64_t entityId, float durtion, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                               Vector3 p5, Vector3 p6, Vector3 p7);
};
