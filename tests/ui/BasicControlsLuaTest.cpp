// The basic controls from Lua: the surface of each class, Lua listeners on the widgets' events
// (a failing one is logged with its traceback and the others still run), the validator's
// answers, and the Lua references going when the listeners are removed or the widget goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/lua/LuaState.h"
#include "support/LuaEval.h"
#include "ui/ListenerFixture.h"
#include "ui/UILuaTypes.h"

namespace noxtest {
namespace {

// One object carries a toggle, a slider, an input field and a text, and Lua sees it as the global
// go. Scripts create controls on it, and the C++ pointers then show what reached the widgets.
class BasicControlsLuaTest : public ListenerTest {
protected:
    void SetUp() override {
        ListenerTest::SetUp();
        VelaUI::BindUILuaTypes(state.L());
        go = engine::GameObject::Create("panel");
        toggle = go->AddComponent<engine::Toggle>();
        slider = go->AddComponent<engine::Slider>();
        field = go->AddComponent<engine::InputField>();
        text = go->AddComponent<engine::Text>();
        // Push leaves the object on the Lua stack and lua_setglobal pops it, so the stack ends
        // level.
        LuaBind::Push(state.L(), go);
        lua_setglobal(state.L(), "go");
    }
    bool Run(const char* code) { return state.DoString(code); }
    // An expression that gives no T reads as T{}: false, 0 or an empty text.
    template <class T>
    T Eval(const std::string& expr) {
        return EvalLua<T>(state.L(), expr).value_or(T{});
    }

    // The fixture's members are destroyed after TearDown has run, so the state is still open
    // during it.
    LuaBind::LuaState state;
    engine::GameObject* go = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Slider* slider = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* text = nullptr;
};

// The failing listener is added first, so the second entry in seen can only come from carrying on
// after the error.
TEST_F(BasicControlsLuaTest, AFailingLuaListenerIsLoggedAndTheOthersAndTheStateStand) {
    ASSERT_TRUE(Run(R"(
        seen = {}
        t = VelaUI.VelaToggle.Create(go)
        t:addValueChanged(function(on) error("listener broke") end)
        t:addValueChanged(function(on) seen[#seen + 1] = tostring(on) end)
        t.isOn = true
        s = VelaUI.VelaSlider.Create(go)
        s:setMax(10)
        s:addValueChanged(function(v) seen[#seen + 1] = v end)
        s.Value = 4
    )"));
    EXPECT_TRUE(toggle->isOn());
    // "true" comes from the second toggle listener. The slider's maximum is raised to 10 before 4
    // is set, and the value reaches Lua as a float, hence "4.0".
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ',')"), "true,4.0");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "listener broke"));
    bool traced = false;
    // The traceback is looked for in the entry's stackTrace field, apart from the message checked
    // above.
    for (const auto& e : log) traced = traced || e.stackTrace.find("stack traceback") != std::string::npos;
    EXPECT_TRUE(traced);
    EXPECT_EQ(Eval<bool>("t.isOn and s.Value == 4"), true);
}

TEST_F(BasicControlsLuaTest, TheValidatorAnswersACodePointOrACharacterAndNilRefuses) {
    ASSERT_TRUE(Run(R"(
        f = VelaUI.VelaInputText.Create(go)
        f:setValidateInput(function(text, pos, code)
            if code == string.byte("x") then return nil end
            if code == string.byte("a") then return "A" end
            return code
        end)
        ended = ""
        f:addEndEdit(function(s) ended = s end)
        f.characterLimit = 8
        f:Select()
    )"));
    engine->input().TypeText("abxc\n");
    Frames(1);
    // Traced: "a" is answered with the text "A", "b" and "c" with their own codes, "x" with nil
    // and so dropped, and the line end closes the edit. That leaves "Abc" and takes the focus
    // away.
    EXPECT_EQ(field->text(), "Abc");
    EXPECT_EQ(Eval<std::string>("ended"), "Abc");
    EXPECT_EQ(Eval<int>("f.characterLimit"), 8);
    EXPECT_EQ(Eval<bool>("f.isFocused"), false);
}

// The table has weak values, so it does not keep the functions alive: a slot turns nil once the
// last real reference is gone. The helper stores each function there and returns the same one to
// be registered.
TEST_F(BasicControlsLuaTest, LuaReferencesGoWhenTheirListenersAreRemovedOrTheWidgetGoes) {
    ASSERT_TRUE(Run(R"(
        weak = setmetatable({}, {__mode = "v"})
        local function keep(i, f) weak[i] = f return f end
        t = VelaUI.VelaToggle.Create(go)
        t:addValueChanged(keep(1, function() end))
        f = VelaUI.VelaInputText.Create(go)
        f:addValueChange(keep(2, function() end))
        f:addEndEdit(keep(3, function() end))
        collectgarbage() collectgarbage()
    )"));
    // The script has already run the collector and no Lua variable names the functions, so the
    // listeners alone hold them.
    EXPECT_EQ(Eval<bool>("weak[1] ~= nil and weak[2] ~= nil and weak[3] ~= nil"), true);
    // Collecting twice lets the second pass take what finalisers of the first one released.
    ASSERT_TRUE(Run("t:Dispose() f:Dispose() collectgarbage() collectgarbage()"));
    // The toggle's listeners went; the field's end-of-edit ones went, its value-changed ones stay.
    EXPECT_EQ(Eval<bool>("weak[1] == nil and weak[2] ~= nil and weak[3] == nil"), true);
    // The remaining function is held through the field's value-changed event, so it takes the end
    // of the widget itself, with a frame run before collecting, to let it go.
    engine::Object::Destroy(field);
    Frames(1);
    ASSERT_TRUE(Run("collectgarbage() collectgarbage()"));
    EXPECT_EQ(Eval<bool>("weak[2] == nil"), true);
}

TEST_F(BasicControlsLuaTest, EveryClassIsReachableFromLua) {
    ASSERT_TRUE(Run(R"(
        txt = VelaUI.VelaText.Create(go)
        txt.text = "hello"
        txt.fontSize = 20
        txt:setAlignment(3)
        txt.color = Color.New(1, 0, 0, 1)
        b = VelaUI.VelaButton.Create(go)
        b:tryBtnEnable(false)
        le = VelaUI.VelaLayoutElement.Create(go)
        bar = VelaUI.VelaScrollbar.Create(go)
        sr = VelaUI.VelaScrollRect.Create(go)
        sr:onEndDrag(nil)
        loc = VelaUI.VelaLocalize.Get(go)
        loc.key = "k"
        loc.value = "localised"
    )"));
    // Setting the value on the localiser replaced "hello" at once. No frame runs in this test, so
    // the key "k" is not looked up.
    EXPECT_EQ(text->text(), "localised");
    EXPECT_EQ(text->fontSize(), 20);
    EXPECT_EQ(static_cast<int>(text->alignment()), 3);
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Eval<int>("txt.alignment"), 3);
    EXPECT_EQ(Eval<float>("txt.color.g"), 0.0f);
    // The object has no layout element, scrollbar or scroll rect, so this and the next checks read
    // the controls' answers without a widget, including movement type 2.
    EXPECT_EQ(Eval<float>("le.minWidth"), 0.0f);
    EXPECT_EQ(Eval<float>("bar.Value"), 0.0f);
    EXPECT_EQ(Eval<int>("sr.movementType"), 2);
    EXPECT_EQ(Eval<bool>("sr.normalizedPosition ~= nil and loc.key == 'k'"), true);
}

}  // namespace
}  // namespace noxtest
