// The sliding play-screen buttons (option, share, hint): shown at y = 0 with OutBack, hidden
// three heights down with Linear in 0.3 s; a new slide stops the running one where it is;
// the hint button's container follows `ishide`; the share and clear switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/share_button.h"
#include "ui/ui_fixture.h"

namespace {

// Runs one set of slide tests over three button kinds, then checks what is particular to the hint,
// share and clear buttons. Each kind is wrapped in a Slider whose functions add, initialize, show
// and hide it, so the shared tests never name a concrete type. Positions are read from the
// anchored y: 0 is shown and kHidden is hidden. A slide lasts 18 frames of 1/60 s, which is why
// frame counts such as 9 and 18 stand for its middle and its end.
constexpr float kHeight = 150;
// Three heights of 150 below the shown place, so -450.
constexpr float kHidden = -3 * kHeight;

// One sliding kind behind the same three calls.
struct Slider {
    // Serves as the name of the panel and as the suffix of the test case, so it must be unique and
    // hold only letters, digits and underscores, as GoogleTest requires.
    std::string name;
    std::function<engine::Component*(engine::GameObject&)> add;
    std::function<void(engine::Component&)> init;
    std::function<void(engine::Component&)> show;
    std::function<void(engine::Component&, bool)> hide;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Slider& s, std::ostream* os) {
    *os << s.name;
}

// Erases the button type behind Component references. The casts are static and unchecked, so a
// component may be passed only to the Slider whose `add` created it. Hide comes in as a function
// because its parameters differ between the kinds.
template <class T>
Slider Make(std::string name, std::function<void(T&, bool)> hide) {
    return {std::move(name), [](engine::GameObject& o) { return o.AddComponent<T>(); },
            [](engine::Component& c) { static_cast<T&>(c).Initialize(); },
            [](engine::Component& c) { static_cast<T&>(c).Show(); },
            [hide](engine::Component& c, bool init) { hide(static_cast<T&>(c), init); }};
}

// HintButton gets false for `ishide`, so its container stays on and the shared tests see the slide
// alone.
const Slider kSliders[] = {
    Make<OptionButton>("OptionButton", [](OptionButton& b, bool init) { b.Hide(init); }),
    Make<ShareButton>("ShareButton", [](ShareButton& b, bool init) { b.Hide(init); }),
    Make<HintButton>("HintButton", [](HintButton& b, bool init) { b.Hide(init, false); }),
};

class SlidingButtonTest : public UiFixture, public ::testing::WithParamInterface<Slider> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container = &Panel("Group", Canvas());
        engine::GameObject& obj = Panel(GetParam().name, *container, {kHeight, kHeight});
        // A non-zero x lets the tests see that a slide changes y and leaves x where it was.
        obj.rectTransform()->SetAnchoredPosition({40, 0});
        button = GetParam().add(obj);
        GetParam().init(*button);
    }
    engine::Vec2 Pos() const { return button->rectTransform()->anchoredPosition(); }

    engine::GameObject* container = nullptr;
    engine::Component* button = nullptr;
};

// After 9 of 18 frames a linear slide from 0 to -450 is at -225; the tolerance of 1 absorbs
// rounding in the time steps.
TEST_P(SlidingButtonTest, HidesThreeHeightsDownLinearlyInAThirdOfASecond) {
    GetParam().hide(*button, false);
    Frames(9);
    EXPECT_NEAR(Pos().y, kHidden * 0.5f, 1) << "Linear: halfway at half time";
    EXPECT_FLOAT_EQ(Pos().x, 40) << "x stays";
    Frames(9);
    EXPECT_FLOAT_EQ(Pos().y, kHidden);
}

TEST_P(SlidingButtonTest, ShowsAtZeroWithAnOvershoot) {
    GetParam().hide(*button, true);
    Frames(1);
    ASSERT_FLOAT_EQ(Pos().y, kHidden);
    GetParam().show(*button);
    // Starts at the lowest place, so the maximum comes from the sampled frames. The overshoot lies
    // between frames and would be missed by looking at the end alone.
    float highest = kHidden;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        highest = std::max(highest, Pos().y);
    }
    EXPECT_GT(highest, 1) << "OutBack passes the shown place before settling";
    EXPECT_FLOAT_EQ(Pos().y, 0);
    EXPECT_FLOAT_EQ(Pos().x, 40);
}

TEST_P(SlidingButtonTest, AnInitHideIsThereByTheNextUpdate) {
    GetParam().hide(*button, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Pos().y, kHidden);
}

// The hide is near -225 when the show takes over. One frame later y must lie between that point
// and 0, which rules out a jump to either end. The 30 frames that follow outlast the nine the hide
// had left, so a hide still running would show up as -450.
TEST_P(SlidingButtonTest, AShowDuringAHideTurnsBackFromWhereItIs) {
    GetParam().hide(*button, false);
    Frames(9);
    const float turnedAt = Pos().y;
    GetParam().show(*button);
    Frames(1);
    EXPECT_GT(Pos().y, turnedAt) << "heading up from the turning point, not from the end";
    EXPECT_LT(Pos().y, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(Pos().y, 0) << "the stopped hide never finishes";
}

// The show is stopped after 5 of its 18 frames. If it kept running next to the init hide, it would
// finish within the 30 frames and leave the button at 0.
TEST_P(SlidingButtonTest, AnInitHideStopsARunningShow) {
    GetParam().hide(*button, true);
    Frames(1);
    GetParam().show(*button);
    Frames(5);
    GetParam().hide(*button, true);
    Frames(30);
    EXPECT_FLOAT_EQ(Pos().y, kHidden) << "the show must not carry the button back in";
}

INSTANTIATE_TEST_SUITE_P(Buttons, SlidingButtonTest, ::testing::ValuesIn(kSliders),
                         [](const auto& info) { return info.param.name; });

// Also runs for all three kinds, although it stands below the instantiation: GoogleTest expands
// the suite when the tests are registered, not at the macro. The fresh button skips Initialize, so
// neither call may start a tween.
TEST_P(SlidingButtonTest, WithoutInitializeNothingMoves) {
    engine::GameObject& obj = Panel("Fresh", *container, {kHeight, kHeight});
    engine::Component* fresh = GetParam().add(obj);
    GetParam().hide(*fresh, false);
    GetParam().show(*fresh);
    Frames(30);
    EXPECT_FLOAT_EQ(obj.rectTransform()->anchoredPosition().y, 0);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

class HintContainerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container = &Panel("HintGroup", Canvas());
        button = Panel("HintButton", *container, {kHeight, kHeight}).AddComponent<HintButton>();
        button->Initialize();
    }
    engine::GameObject* container = nullptr;
    HintButton* button = nullptr;
};

TEST_F(HintContainerTest, IsHideDecidesWhetherTheContainerStays) {
    const struct {
        bool init;
        bool ishide;
    } table[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    // The rows share one button, so the container is switched on again before each. In the
    // animated rows it must still be on after 9 frames and take its final state by frame 21, three
    // past the end of the slide. The last row, {false, true}, is the one that tells a late switch
    // from an early one.
    for (const auto& row : table) {
        container->SetActive(true);
        button->Hide(row.init, row.ishide);
        if (!row.init) {
            Frames(9);
            EXPECT_TRUE(container->activeSelf()) << "switched only when the slide ends";
        }
        Frames(12);
        EXPECT_EQ(container->activeSelf(), !row.ishide)
            << "init " << row.init << ", ishide " << row.ishide;
    }
}

TEST_F(HintContainerTest, ShowSwitchesTheContainerBackOn) {
    button->Hide(true, true);
    // Checked before any frame runs: an init hide switches the container off inside the call.
    ASSERT_FALSE(container->activeSelf());
    button->Show();
    EXPECT_TRUE(container->activeSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(button->rectTransform()->anchoredPosition().y, 0);
}

// The switch belongs to the end of the hide. A show after 6 frames stops that hide, so its end,
// and the switch with it, must not come.
TEST_F(HintContainerTest, AStoppedHideNeverSwitchesTheContainer) {
    button->Hide(false, true);
    Frames(6);
    button->Show();
    Frames(30);
    EXPECT_TRUE(container->activeSelf());
}

class SmallButtonsTest : public UiFixture {};

// Switching the parent leaves the button's own flag on, which is why both flags are read.
TEST_F(SmallButtonsTest, ShareToggleEnableSwitchesItsParent) {
    engine::GameObject& group = Panel("ShareGroup", Canvas());
    auto* share = Panel("ShareButton", group).AddComponent<ShareButton>();
    share->ToggleEnable(false);
    EXPECT_FALSE(group.activeSelf());
    EXPECT_TRUE(share->gameObject().activeSelf()) << "only the container";
    share->ToggleEnable(true);
    EXPECT_TRUE(group.activeSelf());
}

TEST_F(SmallButtonsTest, ClearButtonStartsHiddenAndSwitchesItself) {
    auto* clear = Panel("ClearButton", Canvas()).AddComponent<ClearButton>();
    clear->Initialize();
    EXPECT_FALSE(clear->gameObject().activeSelf());
    clear->Show();
    EXPECT_TRUE(clear->gameObject().activeSelf());
    clear->Hide();
    EXPECT_FALSE(clear->gameObject().activeSelf());
}

}  // namespace
