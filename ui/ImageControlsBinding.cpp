// Lua callbacks are held as function references; a sprite handed to Lua is passed as its name
// (the sprite asset type has no Lua class of its own).
#include "ui/ImageControlsBinding.h"

#include <optional>
#include <string>

#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "ui/VelaCircleImage.h"
#include "ui/VelaFrame.h"
#include "ui/VelaImage.h"
#include "ui/VelaLoadImage.h"

namespace VelaUI {

// Each lambda fits a Lua call to the C++ signature. Arguments that a script may leave out are
// taken as std::optional and given a default here, so the controls themselves see plain values.
// The Create functions return an engine::Ref instead of a raw pointer.
void BindImageControls(lua_State* L) {
    LuaBind::ClassBuilder<VelaImage>(L, "VelaUI.VelaImage")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<VelaImage>(VelaImage::Create(go)); })
        .Method("setImageByName", [](VelaImage& self, const std::string& id) { self.setImageByName(id); })
        .Method("setImage", [](VelaImage& self, int32_t id) { self.setImage(id); })
        .Method("setImageByWeb",
                [](VelaImage& self, const std::string& url, std::optional<LuaBind::FunctionRef> handler) {
                    VelaImage::NativeSizeHandler h;
                    // An omitted or dead handler leaves h empty, and the load is started all the
                    // same. The lambda copies the reference, so the function can still be called
                    // after this binding call has returned.
                    if (handler && handler->IsAlive()) h = [fn = *handler](int32_t height) { fn.Call(height); };
                    self.setImageByWeb(url, std::move(h));
                })
        .Method("clearSprite", [](VelaImage& self) { self.clearSprite(); })
        .Method("unLoadImage", [](VelaImage& self, std::optional<std::string> id) { self.unLoadImage(id.value_or(std::string())); })
        .Method("SetNativeSize", [](VelaImage& self) { self.SetNativeSize(); })
        .Method("SetAlpha", [](VelaImage& self, float a) { self.SetAlpha(a); })
        .Method("setColor", [](VelaImage& self, const std::string& color, std::optional<bool> fade) {
            // Without the second argument the colour is set with fade false. The result of
            // setColor goes back to the script.
            return self.setColor(color, fade.value_or(false));
        })
        .Method("HideEffect", [](VelaImage& self, bool hide) { self.HideEffect(hide); })
        .Method("Dispose", [](VelaImage& self) { self.Dispose(); })
        .Method("deleteWebSpriteCache", [](VelaImage& self) { self.deleteWebSpriteCache(); })
        .Property("IsSetNativeSize", [](const VelaImage& self) { return self.IsSetNativeSize(); },
                  [](VelaImage& self, bool on) { self.SetIsSetNativeSize(on); })
        .Property("fillAmount", [](const VelaImage& self) { return self.fillAmount(); },
                  [](VelaImage& self, float v) { self.SetFillAmount(v); })
        .Property("enabled", [](const VelaImage& self) { return self.imageEnabled(); },
                  [](VelaImage& self, bool on) { self.SetImageEnabled(on); });

    // Loading takes a path and an optional function, which gets its result later through the
    // callback built below.
    LuaBind::ClassBuilder<VelaLoadImage>(L, "VelaUI.VelaLoadImage")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<VelaLoadImage>(VelaLoadImage::Create(go)); })
        .Method("loadPath",
                [](VelaLoadImage& self, const std::string& path, std::optional<LuaBind::FunctionRef> func) {
                    VelaLoadImage::LoadCallback cb;
                    // Without a live function cb stays empty and loadPath still runs.
                    if (func && func->IsAlive())
                        cb = [fn = *func](std::shared_ptr<engine::Sprite> s) {
                            // A script tells the outcomes apart by the argument: the sprite's name
                            // when there is a sprite, no argument when the pointer is null. The
                            // test also keeps name() from being called on null.
                            if (s) fn.Call(s->name());
                            else fn.Call();
                        };
                    self.loadPath(path, std::move(cb));
                })
        .Method("Dispose", [](VelaLoadImage& self) { self.Dispose(); });

    // Settings and drawing are separate calls here: the setters take the material path, radii and
    // position, and drawCircle is left for the script to call.
    LuaBind::ClassBuilder<VelaCircleImage>(L, "VelaUI.VelaCircleImage")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<VelaCircleImage>(VelaCircleImage::Create(go)); })
        .Method("setMaterialPath", [](VelaCircleImage& self, const std::string& p) { self.setMaterialPath(p); })
        .Method("setCullRadius", [](VelaCircleImage& self, float r) { self.setCullRadius(r); })
        .Method("setOrgPosition", [](VelaCircleImage& self, float x, float y, std::optional<float> z) {
            // A script may give just x and y: (10, 20) becomes (10, 20, 0).
            self.setOrgPosition({x, y, z.value_or(0.0f)});
        })
        .Method("setRadius", [](VelaCircleImage& self, float r) { self.setRadius(r); })
        .Method("drawCircle", [](VelaCircleImage& self) { self.drawCircle(); })
        .Method("Dispose", [](VelaCircleImage& self) { self.Dispose(); });

    // No Create is registered for this class, so this table gives scripts no way to make one. Play
    // returns its result to the script. The sizes and FrameCount have no setter and are read-only,
    // while fSep writes straight to the public field.
    LuaBind::ClassBuilder<VelaFrame>(L, "VelaUI.VelaFrame")
        .Method("Play", [](VelaFrame& self, int32_t i) { return self.Play(i); })
        .Property("fSep", [](const VelaFrame& self) { return self.fSep; }, [](VelaFrame& self, float v) { self.fSep = v; })
        .Property("showerWidth", [](const VelaFrame& self) { return self.showerWidth(); })
        .Property("showerHeight", [](const VelaFrame& self) { return self.showerHeight(); })
        .Property("fillAmount", [](const VelaFrame& self) { return self.fillAmount(); },
                  [](VelaFrame& self, float v) { self.SetFillAmount(v); })
        .Property("FrameCount", [](const VelaFrame& self) { return self.FrameCount(); });
}

}  // namespace VelaUI
