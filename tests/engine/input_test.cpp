// Touch phases across frames: every press is seen beginning before it ends, however quickly
// the end follows.
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

using engine::InputState;
using engine::TouchPhase;

// A touch that ends in the frame it began has its end held back, so code polling once a frame sees
// Began, then Ended, then no touch. A touch from an earlier frame shows its end at once and is
// gone after the next BeginFrame.
TEST(InputStateTest, ATouchThatEndsInTheFrameItBeganEndsOnTheNextFrame) {
    InputState in;
    in.BeginFrame();
    in.TouchEvent(0, {10, 20}, TouchPhase::Began);
    in.TouchEvent(0, {12, 22}, TouchPhase::Moved);
    in.TouchEvent(0, {15, 25}, TouchPhase::Ended);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // The move is merged into the first frame, while the end's position, 15, waits with the end.
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 12);

    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 15);

    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputStateTest, AHeldTouchMovesAndEndsInTheFrameItHappens) {
    InputState in;
    in.BeginFrame();
    in.TouchEvent(3, {1, 1}, TouchPhase::Began);
    in.BeginFrame();
    // GetTouch takes an index, not the touch's id, so touch 3 is found at 0.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchEvent(3, {5, 5}, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    in.BeginFrame();
    in.TouchEvent(3, {6, 6}, TouchPhase::Canceled);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
