// The scripts' model views. Write-only properties are assigned (view.ResId = "models/x",
// view.Position = Vector3.New(0, 1, 0)) and read as nil; operations are called with a colon.
// The scene view's ResId and MCall are read and written.
#include <optional>
#include <stdexcept>

#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "ui/model/UIModel.h"
#include "ui/modelview/VelaModelView.h"
#include "ui/modelview/VelaSceneModelView.h"

namespace VelaUI {

using LuaBind::FunctionRef;
using engine::Vector3;

namespace {
// What both views expose the same way.
template <class V>
void BindShared(LuaBind::ClassBuilder<V>& b) {
    // A getter that returns nothing: it fills the read side of the write-only properties, which
    // scripts therefore see as nil.
    auto none = [](const V&) {};
    // The lambdas call the members on V itself, so a view type needs just matching names and
    // signatures. setWeaponPart does not come from ModelViewBase; each view has to supply its own,
    // or this template fails to compile for it.
    b.Property("Position", none, [](V& v, Vector3 p) { v.Position(p); })
        .Property("localPosition", none, [](V& v, Vector3 p) { v.localPosition(p); })
        .Property("localScale", none, [](V& v, Vector3 s) { v.localScale(s); })
        .Property("Radius", none, [](V& v, float r) { v.Radius(r); })
        .Method("setModelId", [](V& v, int32_t id) { v.setModelId(id); })
        .Method("setRotate", [](V& v, float x, float y, float z) { v.setRotate(x, y, z); })
        .Method("playMotion", [](V& v, const std::string& m) { v.playMotion(m); })
        .Method("Rotate", [](V& v, Vector3 axis, float angle) { v.Rotate(axis, angle); })
        .Method("SetCharacterController", [](V& v, bool on) { v.SetCharacterController(on); })
        .Method("setDragEnable", [](V& v, bool on) { v.setDragEnable(on); })
        .Method("setWeaponPart", [](V& v, const std::string& id, int32_t t) { v.setWeaponPart(id, t); });
}
}  // namespace

// Registers both script classes in the given Lua state, although it is a member of the screen view
// alone; the scene view gets its script class from this same call. For each class the shared
// members go in first and its own follow.
void VelaModelView::Bind(lua_State* L) {
    using V = VelaModelView;
    // The strings given to the builder are the names scripts use. Changing one, even the spelling
    // of "Destory", breaks the scripts that call it, whatever the C++ member is called.
    LuaBind::ClassBuilder<V> view(L, "VelaUI.VelaModelView");
    BindShared(view);
    // Create and Destory are written unqualified because inside this member function they resolve
    // to VelaModelView's own. Objects handed to scripts are wrapped in engine::Ref rather than
    // passed as raw pointers, here as well as in getCameraRoot, which has a getter only.
    view
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<V>(Create(go)); })
        .Static("Destory", [](engine::GameObject* go) { Destory(go); })
        .Property("ResId", [](const V&) {}, [](V& v, const std::string& id) { v.ResId(id); })
        .Method("setSpeed", [](V& v, const std::string& n, float s) { v.setSpeed(n, s); })
        .Method("setWing", [](V& v, const std::string& id) { v.setWing(id); })
        .Method("setMagicWeaponPart", [](V& v, const std::string& id) { v.setMagicWeaponPart(id); })
        .Method("setMountPart", [](V& v, const std::string& id) { v.setMountPart(id); })
        .Method("setMagicWeaponPos", [](V& v, float x, float y, float z) { v.setMagicWeaponPos(x, y, z); })
        .Method("setMountLocalPosition", [](V& v, float x, float y, float z) { v.setMountLocalPosition(x, y, z); })
        .Method("setMountLocalScale", [](V& v, float x, float y, float z) { v.setMountLocalScale(x, y, z); })
        .Method("setMountRotate", [](V& v, float x, float y, float z) { v.setMountRotate(x, y, z); })
        .Method("setMountSitStyle", [](V& v, const std::string& n, float s) { v.setMountSitStyle(n, s); })
        .Method("playMountMotion", [](V& v, const std::string& m) { v.playMountMotion(m); })
        .Method("setEyeGlowColor", [](V& v, float r, float g, float b, float a) { v.setEyeGlowColor(r, g, b, a); })
        .Method("changeMaterial", [](V& v, const std::string& shader, const std::string& c1, const std::string& c2) {
            // The three strings are handed on as they come; nothing is parsed or checked at this
            // level.
            v.changeMaterial(shader, c1, c2);
        })
        .Method("setDragSize", [](V& v, float w, float h) { v.setDragSize(w, h); })
        .Method("setGray", [](V& v, bool on) { v.setGray(on); })
        .Method("setRTQuality", [](V& v, bool on) { v.setRTQuality(on); })
        .Method("setOrthographic", [](V& v, float s) { v.setOrthographic(s); })
        .Method("setRootRotate", [](V& v, float x, float y, float z) { v.setRootRotate(x, y, z); })
        .Method("activeShadow", [](V& v, bool on) { v.activeShadow(on); })
        .Method("setShadowOffsize", [](V& v, float o) { v.setShadowOffsize(o); })
        .Method("moveModel", [](V& v) { v.moveModel(); })
        .Method("release", [](V& v) { v.release(); })
        .Property("getCameraRoot", [](const V& v) { return engine::Ref<engine::Transform>(v.getCameraRoot()); });

    using S = VelaSceneModelView;
    LuaBind::ClassBuilder<S> scene(L, "VelaUI.VelaSceneModelView");
    BindShared(scene);
    // Here ResId has a real getter, so scripts can read back the id, while in the screen view the
    // same property reads as nil. Parent has no setter.
    scene
        .Static("Create", [](const std::string& point, engine::RectTransform* drag) {
            // The S:: is needed: a plain Create in this function would name VelaModelView's.
            return engine::Ref<S>(S::Create(point, drag));
        })
        .Method("init", [](S& s, engine::RectTransform* drag) { s.init(drag); })
        .Property("ResId", [](const S& s) { return s.ResId(); }, [](S& s, const std::string& id) { s.ResId(id); })
        .Method("SetResIDFromLua", [](S& s, const std::string& id, std::optional<FunctionRef> fn) {
            // Stays empty when the script leaves the function out, passes nil or passes one that
            // is no longer alive; the view then receives an empty std::function and has to test it
            // before calling.
            std::function<void()> cb;
            // The FunctionRef is captured by copy, because fn ends with this call while the
            // callback may run later. IsAlive is asked only now, at registration, not again when
            // the callback runs.
            if (fn && fn->IsAlive()) cb = [f = *fn] { f.Call(); };
            s.SetResIDFromLua(id, std::move(cb));
        })
        .Property(
            "MCall", [](const S& s) { return s.luaCall(); },
            [](S& s, std::optional<FunctionRef> fn) {
                // Assigning nil, or a function that is no longer alive, clears the callback.
                if (!fn || !fn->IsAlive()) {
                    s.setMCall(nullptr);
                    return;
                }
                FunctionRef f = *fn;
                // The function goes in twice. The wrapper holds one copy and turns the raw
                // Transform pointer into a Ref before calling the script; the second argument is
                // the script function itself, since the std::function could not be given back to
                // Lua as the original when MCall is read.
                s.setMCall([f](engine::Transform* t) { f.Call(engine::Ref<engine::Transform>(t)); }, f);
            })
        .Property("Parent", [](const S& s) { return engine::Ref<engine::Transform>(s.Parent()); })
        .Method("setFloat", [](S& s, const std::string& n, float v) { s.setFloat(n, v); })
        .Method("PlayBackAnim", [](S& s, const std::string& a) { s.PlayBackAnim(a); })
        .Method("setActive", [](S& s, bool on) { s.setActive(on); })
        .Method("onDispose", [](S& s) { s.onDispose(); });
}

}  // namespace VelaUI
