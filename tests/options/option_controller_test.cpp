// OptionController: each toggle stores and applies its option and moves its switch; opening
// from either screen hides that screen's controls and sets the play-only elements; a plain
// close brings them back, only once the close animation has ended; exit asks first, and
// cancel reopens the window over the still hidden controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphic.h"
#include "engine/player_prefs.h"
#include "engine/rect_transform.h"
#include "engine/system_info.h"
#include "options/options_fixture.h"
#include "platform/localization/localization.h"
#include "ui/buttons/switch_button_token.h"
#include "ui/option_manager.h"
#include "ui/theme/theme_type.h"
#include "ui/windows/paged_window.h"

namespace {

// Drives the options window the way a player does, through taps and key presses, and checks the
// result in the stored preferences, the managers and the places of objects on screen. Tests that
// need a screen behind the window call EnterMenu or EnterPlay before Open, because opening hides
// that screen's controls. Animations advance just while the fixture steps time, so checks follow a
// wait of one or more kAnimation. The parameterised suites run one body over the switches and over
// several panel heights.
struct ToggleCase {
    const char* switchName;
    const char* key;
    bool initial;  // the value with nothing stored
};

// GoogleTest finds this by argument-dependent lookup and names the case by its switch in failures
// instead of printing raw bytes.
std::ostream& operator<<(std::ostream& out, const ToggleCase& c) {
    return out << c.switchName;
}

class OptionToggleTest : public OptionsFixture, public ::testing::WithParamInterface<ToggleCase> {
protected:
    // What the option does right now, as the player would notice it.
    bool Observed() {
        // Asking has side effects: for sound and haptics it plays one and looks at whether it came
        // through.
        const std::string name = GetParam().switchName;
        if (name == "MusicSwitch") {
            return audio->IsPlayingMusic();
        }
        if (name == "AudioSwitch") {
            // Drops the sounds recorded so far, such as the one played when the window opens, so
            // the count below sees just this one.
            Effects();
            audio->PlayAudio(AudioSourceType::Notification, 0);
            return Count(Effects(), "Notification") == 1;
        }
        if (name == "HapticSwitch") {
            // Cleared first, so an older pulse cannot pass for the one requested next.
            haptics->ClearRecorded();
            haptics->PlayHaptic(HapticType::MATCH);
            return !haptics->Recorded().empty();
        }
        // Reached for DarkSwitch, the one remaining case, where on means the dark theme.
        return theme->SelectedTheme() == ThemeType::Dark;
    }
    SwitchButton& Switch() { return *InWindow(GetParam().switchName).GetComponent<SwitchButton>(); }
    engine::Vec2 Knob() { return Switch().Token()->Rect()->anchoredPosition(); }
    engine::Vec2 End(bool on) { return on ? Switch().OnPos() : Switch().OffPos(); }
};

TEST_P(OptionToggleTest, EachTapStoresAndAppliesTheOptionAndMovesTheSwitch) {
    const ToggleCase& c = GetParam();
    if (audio) {
        // Music has to be started first, or the music switch would have nothing to silence and its
        // initial value of on would not be observed.
        audio->PlayMusic();
    }
    Open();
    ASSERT_EQ(Knob(), End(c.initial)) << "the switch starts at the stored value";
    ASSERT_EQ(Observed(), c.initial);
    // If both ends were the same point, the knob checks below would pass without any movement.
    ASSERT_NE(End(true), End(false));

    bool expected = c.initial;
    // Two taps cover both directions: a switch that starts on stores 0 and then 1, the dark switch
    // 1 and then 0.
    for (int tap = 1; tap <= 2; ++tap) {
        TapInWindow(c.switchName);
        expected = !expected;
        Seconds(1.5);  // the knob's slide and the music's fade-out
        // The default of -1 is neither stored value, so a key that was never written fails instead
        // of passing as off.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), expected ? 1 : 0) << "tap " << tap;
        EXPECT_EQ(Observed(), expected) << "tap " << tap;
        EXPECT_EQ(Knob(), End(expected)) << "tap " << tap;
    }
    EXPECT_TRUE(options->IsOpened()) << "a toggle leaves the window open";
}

INSTANTIATE_TEST_SUITE_P(Switches, OptionToggleTest,
                         ::testing::Values(ToggleCase{"MusicSwitch", "OPTION_MUSIC", true},
                                           ToggleCase{"AudioSwitch", "OPTION_AUDIO", true},
                                           ToggleCase{"HapticSwitch", "OPTION_HAPTIC", true},
                                           ToggleCase{"DarkSwitch", "OPTION_THEME", false}));

class OptionControllerTest : public OptionsFixture {};

TEST_F(OptionControllerTest, StartsClosedAndCollapsedWithSwitchesFromTheStore) {
    EXPECT_FALSE(options->IsOpened());
    EXPECT_EQ(WindowScale(), 0);
    EXPECT_EQ(options->Window()->Rect()->anchoredPosition(), (engine::Vec2{0, 0}));
    SwitchButton* dark = InWindow("DarkSwitch").GetComponent<SwitchButton>();
    EXPECT_FALSE(dark->IsStatus());
    EXPECT_TRUE(InWindow("MusicSwitch").GetComponent<SwitchButton>()->IsStatus());
}

TEST_F(OptionControllerTest, OpeningFromTheMenuHidesItAndDropsThePlayOnlyExit) {
    EnterMenu();
    // Confirms the menu has fully grown in, so the 0 found after opening proves it was hidden.
    ASSERT_EQ(menuElement->transform().localScale().x, 1);
    // Discards earlier sounds, leaving the one made by opening to be counted.
    Effects();
    Open();
    EXPECT_TRUE(options->IsOpened());
    EXPECT_NEAR(WindowScale(), 1, 1e-4);
    EXPECT_EQ(menuElement->transform().localScale().x, 0);
    EXPECT_FALSE(InWindow("ExitButton").activeSelf());
    EXPECT_TRUE(overlay->GetOverlay()->IsShowing());
    EXPECT_EQ(Count(Effects(), "Notification"), 1);
    // Compares the whole record, so a second or different pulse fails too.
    EXPECT_EQ(haptics->Recorded(), std::vector<HapticType>{HapticType::UIPOPUP});

    TapInWindow("CloseButton");
    // Three frames are about 0.05 s, well inside the close animation.
    Frames(3);
    EXPECT_TRUE(options->IsOpened()) << "open until the close animation ends";
    Seconds(kAnimation);
    EXPECT_FALSE(options->IsOpened());
    EXPECT_EQ(WindowScale(), 0);
    EXPECT_FALSE(overlay->GetOverlay()->IsShowing());
    Seconds(kAnimation);  // the menu grows back in
    EXPECT_NEAR(menuElement->transform().localScale().x, 1, 1e-4) << "the menu comes back";
}

TEST_F(OptionControllerTest, OpeningFromThePlayScreenHidesItsControlsAndShowsTheExit) {
    EnterPlay();
    ASSERT_FALSE(PlayOptionHidden());
    Open();
    EXPECT_TRUE(PlayOptionHidden());
    EXPECT_TRUE(InWindow("ExitButton").activeSelf());

    // With no callback, the controller itself brings the screen's controls back once the window
    // has closed.
    options->Close(false, nullptr);
    Seconds(kAnimation);
    EXPECT_FALSE(options->IsOpened());
    EXPECT_FALSE(PlayOptionHidden()) << "a plain close brings the play controls back";
}

TEST_F(OptionControllerTest, ACloseWithACallbackRunsItAndLeavesTheScreenAsItIs) {
    EnterPlay();
    Open();
    int ran = 0;
    // Captures locals by reference, so the close has to finish inside this test, which the wait
    // below sees to.
    options->Close(false, [&] {
        ++ran;
        EXPECT_TRUE(options->IsOpened()) << "the callback runs first";
    });
    Seconds(kAnimation);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(options->IsOpened());
    // Given a callback, the close leaves the controls hidden; showing them again is up to whoever
    // passed it.
    EXPECT_TRUE(PlayOptionHidden());
}

TEST_F(OptionControllerTest, ExitThenCancelReopensOverTheStillHiddenControls) {
    EnterPlay();
    Open();
    TapInWindow("ExitButton");
    // Two animations in a row: the options window closes, then the message box opens.
    Seconds(2 * kAnimation);
    EXPECT_FALSE(options->IsOpened());
    ASSERT_TRUE(messages->IsOpened());
    // Checks type, title and comment, since the same message controller serves other questions as
    // well.
    EXPECT_EQ(messages->CurrentWindow()->Type, MessageType::Double);
    EXPECT_EQ(messages->CurrentWindow()->TitleText(), Localization::Get("Title_Exit"));
    EXPECT_EQ(messages->CurrentWindow()->CommentText(), Localization::Get("Comment_ExitMainMenu"));
    EXPECT_TRUE(PlayOptionHidden());

    // Button2 is the cancel button and Button1, used in the next test, confirms.
    TapCentreOf(DoubleButton("Button2"));
    Seconds(2 * kAnimation);
    EXPECT_FALSE(messages->IsOpened());
    EXPECT_TRUE(options->IsOpened());
    EXPECT_NEAR(WindowScale(), 1, 1e-4);
    // The controls must not reappear in between, because the window has come back on top of them.
    EXPECT_TRUE(PlayOptionHidden()) << "the controls stay hidden";
    EXPECT_EQ(PlayController::Instance(), play) << "still on the play screen";
}

TEST_F(OptionControllerTest, ExitConfirmedLoadsTheMainMenuUnderTheCover) {
    EnterPlay();
    Open();
    TapInWindow("ExitButton");
    Seconds(2 * kAnimation);
    TapCentreOf(DoubleButton("Button1"));
    Seconds(3 * kAnimation);
    // The main scene here is the fixture's marker scene, so this proves the load and not the real
    // menu's content.
    EXPECT_EQ(engine.ActiveSceneName(), scene_names::kMain);
    EXPECT_EQ(PlayController::Instance(), nullptr);
    // An assertion rather than an expectation, as the next line uses the pointer and must not run
    // if the load destroyed the window.
    ASSERT_EQ(OptionController::Instance(), options) << "the window lives through the load";
    EXPECT_FALSE(options->IsOpened());
}

TEST_F(OptionControllerTest, TheLeaderboardButtonLeavesTheWindowOpen) {
    int asked = 0;
    options->OnShowLeaderboard.Add([&asked] { ++asked; });
    Open();
    TapInWindow("LeaderboardButton");
    EXPECT_EQ(asked, 1) << "the game service is asked for its screen";
    // Waits a full animation, so a close started by the button would have shown by now.
    Seconds(kAnimation);
    EXPECT_TRUE(options->IsOpened());
    EXPECT_NEAR(WindowScale(), 1, 1e-4);
}

// The About row names the version and the game's licence, and sits clear of the title, the
// switch row above it and the buttons below, so none covers another's taps or text.
TEST_F(OptionControllerTest, TheAboutRowShowsTheVersionAndLicencesClearOfItsNeighbours) {
    Open();
    auto* about = InWindow("AboutText").GetComponent<engine::Text>();
    ASSERT_NE(about, nullptr);
    EXPECT_NE(about->text->find(engine::SystemInfo::Version()), std::string::npos) << *about->text;
    EXPECT_NE(about->text->find("MIT"), std::string::npos) << *about->text;
    // A leftover "[0]" would mean the version was not put into the text.
    EXPECT_EQ(about->text->find("[0]"), std::string::npos) << *about->text;

    const auto span = [this](const std::string& name) {
        // Screen y grows upwards, so the pair holds the bottom edge first and the top edge second.
        const engine::Rect r = InWindow(name).rectTransform()->ScreenRect();
        return std::pair{r.y, r.y + r.height};
    };
    // Turns to the row's page before measuring, so its neighbours are compared as they stand on
    // that page.
    TurnTo("AboutText");
    const auto [aboutBottom, aboutTop] = span("AboutText");
    EXPECT_LE(aboutTop, span("Title").first);
    for (const char* above : {"LeftHandedSwitch", "LeftHandedSwitchLabel"}) {
        EXPECT_LE(aboutTop, span(above).first) << above;
    }
    // The bottom of the row must be at or above the top of the button.
    EXPECT_GE(aboutBottom, span("LeaderboardButton").second);
}

}  // namespace

namespace {

std::string TextOf(const engine::GameObject& obj) {
    const auto* text = obj.GetComponent<engine::Text>();
    // A missing Text gives a readable value, so the comparison fails with a message instead of
    // following a null pointer.
    return text ? std::string(*text->text) : std::string("(no text)");
}

// The language row steps round the shipped languages; each step is stored, and the labels the
// window was built with speak the new language at once.
TEST_F(OptionControllerTest, TheLanguageRowStepsTheLanguageStoresItAndRelabelsTheWindow) {
    Open();
    EXPECT_EQ(TextOf(InWindow("LanguageName")), "English");
    EXPECT_EQ(TextOf(InWindow("Title")), "Options");

    TapInWindow("LanguageNextButton");
    EXPECT_EQ(Localization::Language(), "es");
    EXPECT_EQ(engine::PlayerPrefs::GetString("OPTION_LANGUAGE", ""), "es");
    // The accented letter is written as its two UTF-8 bytes. A hex escape swallows any hex digits
    // that follow, and here it ends because "o" is not one.
    EXPECT_EQ(TextOf(InWindow("LanguageName")), "Espa\xC3\xB1ol");
    EXPECT_EQ(TextOf(InWindow("Title")), "Opciones");
    EXPECT_EQ(TextOf(InWindow("MusicSwitchLabel")), "M\xC3\xBAsica");
    EXPECT_NE(TextOf(InWindow("AboutText")).find(engine::SystemInfo::Version()), std::string::npos)
        << "the version stays filled in";

    TapInWindow("LanguagePrevButton");
    // The first press goes back from Spanish to English, the second steps past the start of the
    // list to its last language.
    TapInWindow("LanguagePrevButton");
    EXPECT_EQ(Localization::Language(), "hi") << "round the list from the first";
    EXPECT_EQ(engine::PlayerPrefs::GetString("OPTION_LANGUAGE", ""), "hi");
    EXPECT_TRUE(options->IsOpened());
}

// Right to left, each row's label starts at the right edge and what it names stands at the
// left end, the language stepper whole with its arrows in their order; back in a left-to-right
// language everything is where it was built.
TEST_F(OptionControllerTest, ARightToLeftLanguageMirrorsEachRowAndAChangeBackRestoresIt) {
    Open();
    const auto x = [this](const char* name) {
        // Compares centres on screen, so a part is found wherever its row or parent has been
        // moved.
        return InWindow(name).rectTransform()->ScreenRect().Center().x;
    };
    // The order matters: the mirror check below reads the music switch's built place as index 5.
    const char* parts[] = {"LanguageLabel",      "LanguagePrevButton", "LanguageName",
                           "LanguageNextButton", "MusicSwitchLabel",   "MusicSwitch",
                           "DarkSwitchLabel",    "DarkSwitch"};
    std::vector<float> built;
    for (const char* part : parts) {
        // Recorded before the language changes, as the reference for both the mirroring and the
        // return.
        built.push_back(x(part));
    }
    ASSERT_TRUE(Localization::SetLanguage("ar"));
    Seconds(0.1);
    EXPECT_GT(x("MusicSwitchLabel"), x("MusicSwitch"));
    EXPECT_GT(x("DarkSwitchLabel"), x("DarkSwitch"));
    EXPECT_GT(x("LanguageLabel"), x("LanguageNextButton"));
    // The arrows keep their order, so the stepper moves as one block and is not itself mirrored.
    EXPECT_LT(x("LanguagePrevButton"), x("LanguageName"));
    EXPECT_LT(x("LanguageName"), x("LanguageNextButton"));
    const float middle = InWindow("Title").rectTransform()->ScreenRect().Center().x;
    // Uses the title's centre as the axis. With the middle at 500 and a switch built at 700, the
    // mirrored place is 300, and both sides of the check give -200.
    EXPECT_NEAR(x("MusicSwitch") - middle, middle - built[5], 0.5f) << "the switch mirrored";

    // German rather than the starting English, so the return depends on the direction of the
    // language and not on going back to the first one.
    ASSERT_TRUE(Localization::SetLanguage("de"));
    Seconds(0.1);
    for (size_t i = 0; i < std::size(parts); ++i) {
        EXPECT_NEAR(x(parts[i]), built[i], 0.01f) << parts[i];
    }
}

// The height limit handed to Fit, and the number of pages the twelve rows must then take.
struct PagingCase {
    float maxHeight;
    int pages;
};

std::ostream& operator<<(std::ostream& out, const PagingCase& c) {
    return out << c.maxHeight;
}

class OptionPagingTest : public OptionsFixture, public ::testing::WithParamInterface<PagingCase> {
protected:
    PagedWindow& Pages() { return *options->Pages(); }
    // The rows in the window by object name. One missing from this list would go unchecked, and
    // adding a row can change the page counts expected below.
    const std::vector<std::string> kRows{
        "LanguageRow",        "MusicSwitchRow",      "MusicVolumeRow",
        "AudioSwitchRow",     "AudioVolumeRow",      "HapticSwitchRow",
        "DarkSwitchRow",      "LargeTextSwitchRow",  "ReducedMotionSwitchRow",
        "TileMarksSwitchRow", "LeftHandedSwitchRow", "AboutRow"};
};

// However short the screen, every row shows on exactly one page, inside the panel, below the
// title and above the buttons, and the frame keeps its height as the pages turn.
TEST_P(OptionPagingTest, EveryRowShowsOnOnePageInsideThePanel) {
    // Opened from the play screen, the window also has its exit button active, so the layout is
    // tested with that button in place.
    EnterPlay();
    Open();
    // Fitted after opening, then given an animation's time to settle before the panel is measured.
    Pages().Fit(GetParam().maxHeight);
    Seconds(kAnimation);
    ASSERT_EQ(Pages().PageCount(), GetParam().pages);
    EXPECT_EQ(InWindow("PageBar").activeSelf(), GetParam().pages > 1);
    // Measured on the first page and compared on each later one, so a frame that shrinks for a
    // page with fewer rows fails.
    const engine::Rect panel = Named("OptionWindow").rectTransform()->ScreenRect();
    std::vector<int> shownOn(kRows.size(), 0);
    for (int page = 0; page < Pages().PageCount(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        EXPECT_EQ(Named("OptionWindow").rectTransform()->ScreenRect().height, panel.height);
        const engine::Rect title = InWindow("Title").rectTransform()->ScreenRect();
        const engine::Rect firstButton =
            InWindow("LeaderboardButton").rectTransform()->ScreenRect();
        for (size_t i = 0; i < kRows.size(); ++i) {
            // InWindow finds inactive objects too, so the row's own active flag tells whether it
            // is on this page.
            const engine::GameObject& row = InWindow(kRows[i]);
            if (!row.activeSelf()) {
                continue;
            }
            ++shownOn[i];
            const engine::Rect r = row.rectTransform()->ScreenRect();
            EXPECT_GE(r.y, panel.y) << kRows[i];
            // The row's top may not pass the title's bottom edge; half a unit allows for rounding.
            EXPECT_LE(r.y + r.height, title.y + 0.5f) << kRows[i];
            EXPECT_GE(r.y, firstButton.y + firstButton.height - 0.5f) << kRows[i];
            if (GetParam().pages > 1) {
                const engine::Rect bar = InWindow("PageBar").rectTransform()->ScreenRect();
                // With several pages the page bar lies between rows and buttons, so it becomes the
                // lower limit.
                EXPECT_GE(r.y, bar.y + bar.height - 0.5f) << kRows[i];
            }
        }
        if (GetParam().pages > 1) {
            // Pressed after the last page as well: with two pages the steps are 0 to 1 and 1 to 0,
            // which the check after the loop relies on.
            TapInWindow("OptionsPageNextButton");
        }
    }
    EXPECT_EQ(Pages().Page(), 0) << "the next button goes round to the first page";
    // A row that never showed leaves a 0 and one repeated on two pages a 2, so both mistakes fail
    // here.
    EXPECT_EQ(shownOn, std::vector<int>(kRows.size(), 1));
}

// The lower the limit, the more pages: at 1000 the twelve rows need twelve pages.
INSTANTIATE_TEST_SUITE_P(Heights, OptionPagingTest,
                         ::testing::Values(PagingCase{1800, 2}, PagingCase{1300, 4},
                                           PagingCase{1150, 6}, PagingCase{1000, 12}));

TEST_F(OptionControllerTest, ArrowKeysTurnThePagesOnlyWhileTheWindowIsOpen) {
    const auto press = [this](engine::KeyCode key) {
        // Press and release each get their own input frame and step, so the key counts as newly
        // pressed once and is up again before the next call.
        engine.Input().BeginFrame();
        engine.Input().Key(key, true);
        engine.Step(1.0 / 60.0);
        engine.Input().BeginFrame();
        engine.Input().Key(key, false);
        engine.Step(1.0 / 60.0);
    };
    Open();
    PagedWindow& pages = *options->Pages();
    // Sets a known height, so the page count does not depend on the size of the test screen.
    pages.Fit(1800);
    ASSERT_EQ(pages.PageCount(), 2);
    press(engine::KeyCode::RightArrow);
    EXPECT_EQ(pages.Page(), 1);
    // LanguageRow stands on the first page, so its active flag shows that the rows really changed
    // along with the page number.
    EXPECT_FALSE(InWindow("LanguageRow").activeSelf());
    press(engine::KeyCode::LeftArrow);
    EXPECT_EQ(pages.Page(), 0);
    EXPECT_TRUE(InWindow("LanguageRow").activeSelf());

    options->Close(false, nullptr);
    // The window counts as open until its close animation ends, so the key is pressed after that.
    Seconds(kAnimation);
    press(engine::KeyCode::RightArrow);
    // The page was 0 before the press, and a key that got through would have made it 1.
    EXPECT_EQ(pages.Page(), 0) << "a closed window takes no keys";
}

}  // namespace
