// WindowBase: collapsed and centred by Initialize through the virtual Close, 0.3 s OutBack
// open and InBack close, callbacks on the next update even for an init close, interrupted
// animations reversing from where they are without their callback, and no rectangle, no work.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphic.h"
#include "engine/tween/tween_manager.h"
#include "ui/ui_fixture.h"
#include "ui/windows/window_base.h"

namespace {

// Counts the virtual Close calls, to see Initialize go through a subclass's Close.
class CountingWindow : public WindowBase {
public:
    // Counts first, then hands the callback on to the base class, so the window behaves just as a
    // plain WindowBase does.
    void Close(bool init, Callback doneCallback) override {
        ++closes;
        WindowBase::Close(init, std::move(doneCallback));
    }
    int closes = 0;
};

// Gives each test a window that has been initialized but not yet stepped: `closes` is already 1,
// and the scale reaches 0 on the first frame.
class WindowBaseTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject& obj = Panel("Window", Canvas(), {800, 600});
        // Placed off centre, so the test can see Initialize move it to the middle.
        obj.rectTransform()->SetAnchoredPosition({120, -300});
        window = obj.AddComponent<CountingWindow>();
        window->Initialize();
    }
    float Scale() const { return window->transform().localScale().x; }

    CountingWindow* window = nullptr;
    int done = 0;
};

TEST_F(WindowBaseTest, InitializeCollapsesThroughTheVirtualCloseAndCentres) {
    EXPECT_EQ(window->closes, 1);
    EXPECT_FLOAT_EQ(window->rectTransform()->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(window->rectTransform()->anchoredPosition().y, 0);
    // The centring above is done inside Initialize, while the collapse needs this one update.
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(WindowBaseTest, OpensInAThirdOfASecondWithAnOvershoot) {
    // Lets the init close from Initialize finish, so the window opens from a scale of 0.
    Frames(1);
    window->Open([&] { ++done; });
    float largest = 0;
    // 17 frames are 0.283 s, just short of the end; the 18th completes 0.3 s and brings the
    // callback.
    for (int i = 0; i < 17; ++i) {
        Frames(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_EQ(done, 0) << "not before 0.3 s";
    EXPECT_GT(largest, 1) << "OutBack";
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(window->transform().localScale().y, 1);
}

TEST_F(WindowBaseTest, ClosesInAThirdOfASecondPullingBackFirst) {
    Frames(1);
    window->Open(nullptr);
    // Two frames more than an open takes, so the close starts from a full scale of 1.
    Frames(20);
    window->Close(false, [&] { ++done; });
    float largest = 0;
    for (int i = 0; i < 17; ++i) {
        Frames(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_GT(largest, 1) << "InBack swells before it shrinks";
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

// Initialize's own init close is still pending here. The new close takes its place and must call
// back once, on the update and not before.
TEST_F(WindowBaseTest, AnInitCloseCallsBackOnTheNextUpdateNotInsideTheCall) {
    window->Close(true, [&] { ++done; });
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(WindowBaseTest, OpenDuringCloseReversesAndDropsTheCloseCallback) {
    Frames(1);
    window->Open(nullptr);
    Frames(20);
    window->Close(false, [&] { ++done; });
    // InBack first swells, and with the usual Back constant it drops below the starting scale only
    // after about 63% of the time, or 11.3 of 18 frames. At 12 frames the scale is near 0.96, so a
    // smaller count here would fail the check that it is below 1.
    Frames(12);
    const float turnedAt = Scale();
    ASSERT_LT(turnedAt, 1);
    window->Open(nullptr);
    Frames(1);
    EXPECT_GT(Scale(), turnedAt) << "grows again from where the close stopped";
    // Outlasts both the open and the six frames the close had left, so a close still alive would
    // have called back by now.
    Frames(30);
    EXPECT_EQ(done, 0) << "the interrupted close never calls back";
    EXPECT_FLOAT_EQ(Scale(), 1);
}

// Six frames in, the close takes over and the open is dropped with its callback, even though no
// callback replaces it.
TEST_F(WindowBaseTest, CloseDuringOpenDropsTheOpenCallback) {
    Frames(1);
    window->Open([&] { ++done; });
    Frames(6);
    window->Close(false, nullptr);
    Frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(WindowBaseTest, AWindowWithoutItsRectangleScalesNothingButCallsBackOnTheNextUpdate) {
    auto* bare = Panel("Bare", Canvas()).AddComponent<WindowBase>();
    bare->Open([&] { ++done; });
    bare->Close(true, [&] { ++done; });
    EXPECT_EQ(done, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(bare->transform().localScale().x, 1);
}

// Reduced motion: the window does not grow or shrink; it stands at its full size and fades in,
// then fades out and only then collapses, each callback at the end of its fade.
TEST_F(WindowBaseTest, UnderReducedMotionAWindowFadesInPlace) {
    engine.Tweens().SetReducedMotion(true);
    window->Open([this] { ++done; });
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1) << "full size from the first frame";
    const auto* group = window->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.2f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(done, 1);

    window->Close(false, [this] { ++done; });
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Scale(), 1) << "still there while it fades";
    EXPECT_LT(group->alpha, 0.9f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "clear again for the next open";
    EXPECT_EQ(done, 2);
}

}  // namespace
