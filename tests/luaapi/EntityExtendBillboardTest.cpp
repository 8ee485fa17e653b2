// The scripts' billboard members of EntityExtend on live roles: texts, colours, sizes,
// blinking and visibility by part kind number, the billboard's position (either registry, and
// zero for a missing role), its height, and showing the whole billboard again turned to the
// camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "luaapi/EntityExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/lua/LuaState.h"
#include "presentation/billboard/BillboardFixture.h"
#include "presentation/billboard/NamePart.h"
#include "support/LuaEval.h"

namespace {

// Runs the billboard calls of EntityExtend from Lua and checks the result on the C++ widget and
// its parts. The base fixture supplies roles, their widgets and the camera; this class adds a Lua
// state with the bindings. Scripts address a part by role id and kind number, and a widget has to
// finish loading before its parts can be inspected.
class EntityExtendBillboardTest : public noxtest::BillboardTest {
protected:
    void SetUp() override {
        BillboardTest::SetUp();
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());
        EntityExtend::Bind(lua->L());
    }
    void TearDown() override {
        lua.reset();
        BillboardTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return noxtest::EvalLua<T>(lua->L(), expr);
    }
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(EntityExtendBillboardTest, TheScriptsDriveTheNamePart) {
    EntityRole* role = Role(7, "Hero");
    BaseBillboardWidget* w = WidgetOf(role);
    // The part is fetched below through an unchecked cast, so the widget must have arrived first.
    ASSERT_TRUE(RunUntilArrived(w));
    auto* name = static_cast<NamePart*>(w->getPart(BillboardType::Name));
    // Kind 1 is the name part. Plain calls follow one another on the same part, so the later
    // colour and size apply to the text set first.
    Run(R"(EntityExtend.SetBillBoardInfo(7, 1, "<color=#ff0000>Boss</color>")
           EntityExtend.SetPartColor(7, 1, "255,0,0,255")
           EntityExtend.SetPartSize(7, 1, 56))");
    // The colour tag is taken out of the text, leaving what is shown.
    EXPECT_EQ(name->TextMesh()->text(), "Boss");
    // Channels from 0 to 255 become 0 to 1, so "255,0,0,255" is opaque red.
    EXPECT_EQ(name->TextMesh()->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(name->TextMesh()->fontSize(), 56);
    EXPECT_NEAR(name->Width(), 1.16f, 1e-5f);  // twice the advances at 28
    Run(R"(EntityExtend.setPartColorHex(7, 1, "00,ff,00,ff") EntityExtend.SetPartAni(7, 1, true))");
    // -1 stands for no blink timer, so any other value means that blinking has started.
    EXPECT_NE(name->BlinkTimer(), -1);
    Run("EntityExtend.SetNameTitleActive(7, false)");
    EXPECT_FALSE(name->isVisible());
    // Hiding went through SetNameTitleActive and showing goes through the kind number; both act on
    // the same visibility.
    Run("EntityExtend.SetBillBoardActive(7, 1, true)");
    EXPECT_TRUE(name->isVisible());
    // Kinds the billboard lacks and missing roles do nothing.
    Run(R"(EntityExtend.SetBillBoardInfo(7, 8, "Knights") EntityExtend.SetBillBoardInfo(404, 1, "x")
           EntityExtend.RefreshBillBoard(7, 99) EntityExtend.updateNpcTaskState(7, "task"))");
    EXPECT_EQ(name->TextMesh()->text(), "Boss");
}

TEST_F(EntityExtendBillboardTest, PositionHeightAndShowingAgain) {
    EntityRole* role = Role(7);
    role->transform()->SetPosition({1, 0, 2});
    BaseBillboardWidget* w = WidgetOf(role);
    Run("EntityExtend.ChangeRoleBillHeight(7, 2.5) p = EntityExtend.GetBillboardPos(7) q = EntityExtend.GetBillboardPos(404)");
    // The role stands at height 0, so the new billboard height of 2.5 is also the world height.
    // The position is asked for without waiting for the widget to arrive.
    EXPECT_NEAR(*Eval<float>("p.y"), 2.5f, 1e-5f);
    EXPECT_NEAR(*Eval<float>("p.z"), 2.0f, 1e-5f);
    EXPECT_EQ(*Eval<float>("q.x + q.y + q.z"), 0.0f);
    // This call differs from SetBillBoardActive by one letter's case: it takes no kind number and
    // switches the whole billboard, not a single part.
    Run("EntityExtend.SetBillboardActive(7, false)");
    EXPECT_FALSE(w->gameObject()->activeSelf());
    // The camera turns while the billboard is hidden, so the old rotation is out of date when it
    // is shown again.
    cameraObject->transform()->SetRotation(engine::Quaternion::Euler(0, 60, 0));
    Run("EntityExtend.SetBillboardActive(7, true)");
    EXPECT_TRUE(w->gameObject()->activeSelf());
    // No frame runs between showing and checking, so the call itself has to turn the billboard.
    // Comparing the angle between the rotations avoids trouble with quaternions of opposite sign.
    EXPECT_NEAR(engine::Quaternion::Angle(w->transform()->rotation(), engine::Quaternion::Euler(0, 60, 0)), 0, 0.05f);
}

}  // namespace
