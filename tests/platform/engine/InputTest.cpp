#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/engine/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

using InputTest = noxtest::EngineTest;

TEST_F(InputTest, KeyDownLastsExactlyOneFrame) {
    engine->input().PressKey(KeyCode::Escape);
    std::vector<std::tuple<bool, bool, bool>> seen;  // down, held, up
    for (int i = 0; i < 3; ++i) {
        if (i == 2) engine->input().ReleaseKey(KeyCode::Escape);
        Frames(1);
        seen.emplace_back(Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                          Input::GetKeyUp(KeyCode::Escape));
    }
    Frames(1);
    seen.emplace_back(Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                      Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(seen, (std::vector<std::tuple<bool, bool, bool>>{
                        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}));
}

TEST_F(InputTest, TouchesLastTheFrameTheyWereInjectedFor) {
    engine->input().AddTouch({0, {10, 20}, {}, 0, 1, TouchPhase::Began}, 3);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseAxesAreTheMovementOfTheFrame) {
    InputState& input = engine->input();
    input.SetMousePosition({100, 100});
    Frames(1);
    input.SetMousePosition({130, 80});
    input.AddScroll(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * Input::kMouseAxisSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -20 * Input::kMouseAxisSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.5f);
    Frames(1);  // no move in this frame
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}
