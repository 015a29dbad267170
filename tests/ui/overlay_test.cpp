// Overlay and OverlayController: the dimming layer fades to its target alpha in the theme's
// base colour and blocks touches while shown; init paths; overlapping fades settle on the
// last request and a shown overlay keeps blocking.
#include <gtest/gtest.h>

#include "scenes/ui_overlay.h"
#include "ui/buttons/common_button.h"
#include "ui/overlay.h"
#include "ui/overlay_controller.h"
#include "ui/ui_fixture.h"

namespace {

// Builds the overlay scene with a theme in place and initialises its controller, so each test
// starts with the overlay hidden.
class OverlayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The theme is added before the overlay, which takes its dimming colour from it.
        AddTheme();
        engine.BeginBuild();
        controller = scenes::BuildUiOverlay();
        engine.EndBuild();
        controller->Initialize();
        overlay = controller->GetOverlay();
    }
    engine::Image& Dim() const { return *overlay->Base(); }

    OverlayController* controller = nullptr;
    Overlay* overlay = nullptr;
    int calls = 0;
};

TEST_F(OverlayTest, InitializeHidesAtOnce) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(Dim().color->a, 0);
    EXPECT_FALSE(Dim().raycastTarget);
    EXPECT_EQ(OverlayController::Instance(), controller);
    EXPECT_TRUE(controller->gameObject().survivesLoads());
}

TEST_F(OverlayTest, ShowDimsToTheTargetInTheThemesBaseAndBlocksTouchesBeneath) {
    engine::GameObject& under = Panel("Under", Canvas(0), {1080, 1920});
    auto* button = under.AddComponent<CommonButton>();
    button->AddListner([&] { ++calls; });

    controller->ShowOverlay();
    EXPECT_TRUE(Dim().raycastTarget);
    // 21 frames at 60 a second, enough for the fade to reach its target.
    Seconds(0.35);
    const engine::Rgba base = theme->GetDefaultColor(false);
    EXPECT_FLOAT_EQ(Dim().color->a, scenes::kDimAlpha);
    EXPECT_FLOAT_EQ(Dim().color->r, base.r);
    TapCentreOf(under);
    EXPECT_EQ(calls, 0) << "the dimmed screen takes no touch";

    controller->HideOverlay(false);
    // A tenth of a second into the fade out. The image must keep taking touches until the fade has
    // ended, not merely until it has begun.
    Frames(6);
    TapCentreOf(under);
    EXPECT_EQ(calls, 0) << "still blocking while fading out";
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Dim().color->a, 0);
    TapCentreOf(under);
    EXPECT_EQ(calls, 1);
}

TEST_F(OverlayTest, TheThemeIsReadWhenAFadeStarts) {
    // Switched after Initialize, so a colour remembered from setup would not match the one
    // compared below.
    theme->SetSelectedTheme(ThemeType::Dark);
    controller->ShowOverlay();
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Dim().color->r, theme->GetDefaultColor(false).r);
}

TEST_F(OverlayTest, InitPathsCallBackOnTheNextUpdate) {
    // The init path skips the fade: the alpha is final when the call returns. Its callback still
    // waits for the next update, so callers see the same order as with a fade.
    overlay->Show(true, [&] { ++calls; });
    EXPECT_FLOAT_EQ(Dim().color->a, scenes::kDimAlpha) << "shown within the call";
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    overlay->Hide(true, [&] { ++calls; });
    EXPECT_FALSE(Dim().raycastTarget);
    EXPECT_EQ(calls, 1) << "never inside the call";
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(OverlayTest, AShowDuringAHideEndsShownAndBlockingWithBothCallbacks) {
    overlay->Show(true, nullptr);
    Frames(1);
    int hidden = 0;
    overlay->Hide(false, [&] { ++hidden; });
    // Half of an 18-frame fade, so the show starts from a partly faded image with the hide still
    // pending.
    Frames(9);
    overlay->Show(false, [&] { ++calls; });
    Seconds(1);
    // The overtaken hide still reports its end, but it must not switch touch blocking off, because
    // a newer show is in force.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Dim().raycastTarget);
    EXPECT_FLOAT_EQ(Dim().color->a, scenes::kDimAlpha);
}

TEST_F(OverlayTest, AnInitHideDuringAShowEndsHidden) {
    overlay->Show(false, [&] { ++calls; });
    Frames(6);
    // Hides within the call while the show is only 6 frames in. The show's remaining frames must
    // not raise the alpha again, though its callback is still due.
    overlay->Hide(true, nullptr);
    Seconds(1);
    EXPECT_EQ(calls, 1) << "the show's caller still hears back";
    EXPECT_FLOAT_EQ(Dim().color->a, 0) << "the older show no longer colours the image";
    EXPECT_FALSE(Dim().raycastTarget);
}

// Skips OverlayTest's setup, so that the components can be made without the parts they normally
// find.
class OverlayMissingTest : public UiFixture {};

TEST_F(OverlayMissingTest, WithoutItsImageOrItsOverlayNothingShowsButCallersHearBack) {
    // An Overlay on an object that was given no image: Show and Hide have nothing to fade but
    // still owe their callbacks.
    auto* bare = engine::GameObject::Create("Bare", nullptr, true)->AddComponent<Overlay>();
    bare->Initialize();
    int calls = 0;
    bare->Show(false, [&] { ++calls; });
    bare->Hide(false, [&] { ++calls; });
    // A controller with no overlay beneath it: GetOverlay stays null, and its show and hide calls
    // must pass without effect.
    auto* lonely =
        engine::GameObject::Create("OverlayController")->AddComponent<OverlayController>();
    lonely->Initialize();
    lonely->ShowOverlay();
    lonely->HideOverlay(false);
    EXPECT_EQ(calls, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lonely->GetOverlay(), nullptr);
}

}  // namespace
