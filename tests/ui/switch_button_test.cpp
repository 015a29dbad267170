// SwitchButton with its knob and track: both ends from the switch's height, the theme's green
// and red copied once, 0.5 s InOutExpo moves that reverse from where they are, and the
// two-image toggle.
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/switch_button.h"
#include "ui/buttons/switch_button_color.h"
#include "ui/buttons/switch_button_token.h"
#include "ui/buttons/toggle_button.h"
#include "ui/ui_fixture.h"

namespace {

// Checks the two-state controls: a switch whose knob and track move together, and a toggle that
// swaps two images by scale. The switch tests call Build, with or without a theme, then Initialize
// with a state, and watch the knob's x and the track's colour as frames pass. With a height of 100
// the knob rests at 50 when on and -50 when off. UpdateSwitch only moves the picture, so the
// status read back is the one given to Initialize.
constexpr float kHeight = 100;

// Compares channel by channel with a small tolerance, since a colour reached through a blend need
// not match to the last bit.
bool Same(engine::Rgba a, engine::Rgba b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

class SwitchButtonTest : public UiFixture {
protected:
    void Build(bool withTheme) {
        if (withTheme) {
            // Must come before the switch is initialized, which is when the colours are taken;
            // without a theme they stay white.
            AddTheme();
        }
        engine.BeginBuild();
        button = button_factory::MakeSwitch("MusicSwitch", Canvas(), kHeight);
        engine.EndBuild();
    }
    float KnobX() const { return button->Token()->Rect()->anchoredPosition().x; }
    engine::Rgba Track() const { return button->BgColor()->BaseImage()->color; }

    SwitchButton* button = nullptr;
};

// Both rows use the same switch, so the second Initialize has to carry it from 50 to -50. The
// status is right at once, but knob and track need one frame.
TEST_F(SwitchButtonTest, InitializeJumpsToTheGivenStateWithTheThemesColours) {
    Build(true);
    const struct {
        bool status;
        float x;
        ColorType colour;
    } table[] = {{true, kHeight / 2, ColorType::Green}, {false, -kHeight / 2, ColorType::Red}};
    for (const auto& row : table) {
        button->Initialize(row.status);
        EXPECT_EQ(button->IsStatus(), row.status);
        Frames(1);
        EXPECT_FLOAT_EQ(KnobX(), row.x) << row.status;
        EXPECT_TRUE(Same(Track(), theme->GetColor(row.colour))) << row.status;
    }
    EXPECT_FLOAT_EQ(button->OnPos().x, kHeight / 2);
    EXPECT_FLOAT_EQ(button->OffPos().x, -kHeight / 2);
}

TEST_F(SwitchButtonTest, WithoutAThemeBothStatesStayWhite) {
    Build(false);
    button->Initialize(false);
    EXPECT_TRUE(Same(button->OnColor(), {1, 1, 1, 1}));
    EXPECT_TRUE(Same(button->OffColor(), {1, 1, 1, 1}));
}

TEST_F(SwitchButtonTest, UpdateSwitchMovesForHalfASecondAndLeavesTheStatus) {
    Build(true);
    button->Initialize(false);
    Frames(1);
    button->UpdateSwitch(true);
    EXPECT_FALSE(button->IsStatus()) << "the owner keeps the status";
    // Half of the 30 frames that make 0.5 s: the knob must have left one end without having
    // reached the other.
    Frames(15);
    EXPECT_GT(KnobX(), -kHeight / 2);
    EXPECT_LT(KnobX(), kHeight / 2);
    Frames(15);
    EXPECT_FLOAT_EQ(KnobX(), kHeight / 2);
    EXPECT_TRUE(Same(Track(), theme->GetColor(ColorType::Green)));
}

// At 18 of 30 frames InOutExpo is about 0.875 of the way, so the knob turns near 37.5. The curve
// starts so flat that one frame back moves it by less than a tenth of a unit, hence the comparison
// that allows equality. A move restarted from the far end would sit near 50 and fail it.
TEST_F(SwitchButtonTest, UpdateSwitchWhileMovingReversesFromWhereItIs) {
    Build(true);
    button->Initialize(false);
    Frames(1);
    button->UpdateSwitch(true);
    Frames(18);
    const float turnedAt = KnobX();
    ASSERT_GT(turnedAt, -kHeight / 2);
    button->UpdateSwitch(false);
    Frames(1);
    EXPECT_LE(KnobX(), turnedAt);
    EXPECT_GT(KnobX(), -kHeight / 2) << "starts from the turning point";
    Frames(40);
    EXPECT_FLOAT_EQ(KnobX(), -kHeight / 2) << "the stopped move never finishes";
    EXPECT_TRUE(Same(Track(), theme->GetColor(ColorType::Red)));
}

// With no knob or track to move, both calls must still return normally, and the status stays as
// Initialize set it.
TEST_F(SwitchButtonTest, ASwitchWithoutKnobOrTrackStillInitialises) {
    auto* bare = Panel("Bare", Canvas()).AddComponent<SwitchButton>();
    bare->Initialize(true);
    bare->UpdateSwitch(false);
    Frames(40);
    EXPECT_TRUE(bare->IsStatus());
    EXPECT_EQ(bare->Token(), nullptr);
}

class ToggleButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject& root = Panel("Toggle", Canvas());
        toggle = root.AddComponent<ToggleButton>();
        on = Panel("On", root).GetComponent<engine::Image>();
        off = Panel("Off", root).GetComponent<engine::Image>();
        // The images are assigned before Initialize, which sets their first scales: on at 1, off
        // at 0.
        toggle->onSprite = on;
        toggle->offSprite = off;
        toggle->Initialize();
    }
    float Scale(const engine::Image* i) const { return i->transform().localScale().x; }

    ToggleButton* toggle = nullptr;
    engine::Image* on = nullptr;
    engine::Image* off = nullptr;
};

// The two halves run in turn: 12 frames shrink the on image to nothing, and within 13 more the off
// image is at full size.
TEST_F(ToggleButtonTest, OneShrinksThenTheOtherGrows) {
    EXPECT_FLOAT_EQ(Scale(on), 1);
    EXPECT_FLOAT_EQ(Scale(off), 0);
    toggle->UpdateStatus(false, false);
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(on), 0) << "the on image is gone after 0.2 s";
    EXPECT_LT(Scale(off), 1) << "the off image only starts growing then";
    Frames(13);
    EXPECT_FLOAT_EQ(Scale(off), 1);
}

// The first swap is stopped halfway through its shrink. The growth of the off image that was to
// follow must be dropped too, or it would end at 1 beside the on image; 60 frames leave time for
// that to show.
TEST_F(ToggleButtonTest, ASecondSwapStopsTheFirst) {
    toggle->UpdateStatus(false, false);
    Frames(6);
    toggle->UpdateStatus(true, false);
    Frames(60);
    EXPECT_FLOAT_EQ(Scale(on), 1);
    EXPECT_FLOAT_EQ(Scale(off), 0) << "never both shown";
}

}  // namespace
