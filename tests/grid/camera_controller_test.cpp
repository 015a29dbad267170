// Camera framing and the clear zoom: minimum size, the half-unit offset, viewport corners,
// the zoom's dip and end, and a second zoom replacing the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid_fixture.h"

namespace {

using engine::Vec3;

// Drives the fixture's CameraController and reads the outcome from the engine camera beside it.
// Sizes, positions and viewport corners are checked straight after the call, while the zoom tests
// step frames at 60 per second to watch the size change over about two seconds.
class CameraControllerTest : public GridFixture {};

TEST_F(CameraControllerTest, SizeHasAMinimum) {
    // The result is the larger of value and 6.5: 4 and -3 both rise to 6.5, while 6.6 and 9 pass
    // unchanged.
    const struct {
        float value, size;
    } table[] = {{4, 6.5f}, {9, 9}, {6.5f, 6.5f}, {-3, 6.5f}, {6.6f, 6.6f}};
    for (const auto& row : table) {
        camera->UpdateSize(row.value);
        EXPECT_FLOAT_EQ(cam->orthographicSize, row.size) << row.value;
    }
}

// The z passed in is dropped: 5 still leaves the camera at the -10 the fixture gave it.
TEST_F(CameraControllerTest, PositionSitsHalfAUnitBelowAndKeepsZ) {
    camera->UpdatePosition({3, 2, 0});
    EXPECT_EQ(cam->transform().position(), (Vec3{3, 1.5f, -10}));
    camera->UpdatePosition({-1, -1, 5});
    EXPECT_EQ(cam->transform().position(), (Vec3{-1, -1.5f, -10}));
}

TEST_F(CameraControllerTest, ViewportCornersInTheWorld) {
    engine.screenWidth = 400;
    engine.screenHeight = 700;
    camera->UpdateSize(7);
    camera->UpdatePosition({0, 0.5f, 0});
    // Half height is 7 and half width is 7 * 400 / 700 = 4. The camera sits at y 0.5 - 0.5 = 0, so
    // the corners are symmetric.
    EXPECT_EQ(camera->GetViewportPosition({0, 0, 0}), (Vec3{-4, -7, 0}));
    EXPECT_EQ(camera->GetViewportPosition({1, 1, 0}), (Vec3{4, 7, 0}));
    EXPECT_EQ(camera->GetViewportPosition({0.5f, 0.5f, 3}), (Vec3{0, 0, 3}));
}

TEST_F(CameraControllerTest, ClearZoomDipsThenEndsTwoLarger) {
    camera->UpdateSize(8);
    int done = 0;
    camera->ClearEvent([&] { ++done; });
    float lowest = 8, lowestAt = 0;
    // 119 frames are 1.98 s, just short of the end, so the callback must still be waiting; three
    // more frames pass the two second mark.
    for (int frame = 1; frame <= 119; ++frame) {
        Frames(1);
        if (cam->orthographicSize < lowest) {
            lowest = cam->orthographicSize;
            lowestAt = static_cast<float>(frame) / 60.0f;
        }
    }
    EXPECT_NEAR(lowest, 8 - 1.03f, 0.01f);
    EXPECT_NEAR(lowestAt, 1.11f, 0.03f);
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraControllerTest, SecondZoomStopsTheFirst) {
    camera->UpdateSize(8);
    int first = 0, second = 0;
    camera->ClearEvent([&] { ++first; });
    Seconds(0.5);
    const float at = cam->orthographicSize;
    camera->ClearEvent([&] { ++second; });
    // By now 2.7 s have passed since the first zoom began, so its callback would have run had it
    // survived.
    Seconds(2.2);
    EXPECT_EQ(first, 0) << "the stopped zoom's callback never runs";
    EXPECT_EQ(second, 1);
    // The second zoom adds its 2 to the size it found when it started, not to the original 8.
    EXPECT_FLOAT_EQ(cam->orthographicSize, at + 2);
}

TEST_F(CameraControllerTest, ZoomWithoutCallbackJustZooms) {
    camera->UpdateSize(6.5f);
    camera->ClearEvent();
    Seconds(2.1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8.5f);
}

// The clear sequence waits for the zoom's end; without a camera it must still go on, and in
// the same order as after a zoom: on the next update, never inside the call.
TEST_F(CameraControllerTest, WithoutACameraTheZoomStillCallsBackOnTheNextUpdate) {
    auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<CameraController>();
    engine::Destroy(&cam->gameObject());
    Frames(1);
    ASSERT_EQ(engine::Camera::main(), nullptr);
    int done = 0;
    lonely->ClearEvent([&] { ++done; });
    EXPECT_EQ(done, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(done, 1);
}

}  // namespace
