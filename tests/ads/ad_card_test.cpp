// What a shown full-screen ad does on screen: it takes every touch, its close control and
// Back/Escape only work once its time is up, a headless run closes it a second later, and
// the automation reports the buttons under it as not interactable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/ads_fixture.h"
#include "engine/input.h"
#include "platform/ads/ad_card.h"
#include "platform/localization/localization.h"
#include "services/admob/interstitial.h"
#include "ui/buttons/common_button.h"
#include "ui/ui_automation.h"
#include "ui/ui_fixture.h"

namespace {

// Puts one counting button on the canvas and starts ads over the UI fixture, so a test can tell
// whether a tap reached the screen or stopped at the ad. The helpers show an interstitial and keep
// its card, press Escape for one frame, and read a button's state as the automation reports it.
class AdCardTest : public AdsFixtureOn<UiFixture> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAds();
        engine::GameObject& canvas = Canvas();
        engine::GameObject& panel = Panel("UnderButton", canvas, {300, 300});
        under = panel.AddComponent<CommonButton>();
        under->AddListner([this] { ++underClicks; });
    }
    // Leaves `card` set for the rest of the test. The card is looked up one frame after the
    // request. A failed ASSERT here returns from this helper only, so the calling test would carry
    // on with `card` possibly null.
    void ShowInterstitial() {
        ASSERT_TRUE(admob->IsReadyInterstitial("Default"));
        admob->ShowInterstitial("Default");
        Frames(1);
        card = network->ShowingCard();
        ASSERT_NE(card, nullptr);
    }
    // The key goes down before a step of 1/60 s and up after it, so exactly one frame is stepped
    // with Escape held.
    void PressEscape() {
        engine.Input().BeginFrame();
        engine.Input().Key(engine::KeyCode::Escape, true);
        engine.Step(1.0 / 60.0);
        engine.Input().Key(engine::KeyCode::Escape, false);
    }
    bool Showing() const { return network->ShowingCard() != nullptr; }
    nlohmann::ordered_json ButtonState(const std::string& name) const {
        const nlohmann::ordered_json ui = UiAutomationState();
        for (const auto& b : ui["buttons"]) {
            if (b["name"] == name) {
                return b;
            }
        }
        // Becomes a JSON null, which lets a test check that a button is absent by comparing with
        // nullptr.
        return nullptr;
    }

    CommonButton* under = nullptr;
    int underClicks = 0;
    ads::AdCard* card = nullptr;
    const double duration = ads::NetworkConfig{}.adDuration;
};

TEST_F(AdCardTest, TakesEveryTouchWhileItShows) {
    ShowInterstitial();
    TapCentreOf(under->gameObject());
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(ButtonState("UnderButton")["interactable"], false);
    EXPECT_EQ(ButtonState("AdCloseButton")["interactable"], false);
    Seconds(duration + 0.1);
    EXPECT_EQ(ButtonState("AdCloseButton")["interactable"], true);
    // The card is still showing here, so its pointer is usable. The tap target is looked up by
    // name under the close button's parent rather than taken from the button's own object.
    TapCentreOf(*card->CloseButton()->gameObject().parent()->Find(ads::AdCard::kCloseButtonName));
    Frames(2);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(ButtonState("AdCloseButton"), nullptr);
    TapCentreOf(under->gameObject());
    EXPECT_EQ(underClicks, 1) << "the screen takes touches again";
    EXPECT_EQ(ButtonState("UnderButton")["interactable"], true);
}

TEST_F(AdCardTest, ATapOnTheAdIsItsClickOnce) {
    ShowInterstitial();
    Tap({30, 30});
    Tap({30, 30});
    Frames(2);
    // Two taps were made, yet the log must hold a single click line.
    EXPECT_EQ(LineCount("Vrel:: Interstitial Ad Clicked: Default"), 1u);
}

struct EscapeCase {
    double after;  // seconds after the show
    bool closes;
};

class EscapeTest : public AdCardTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, BackClosesOnlyAClosableAd) {
    // A headless run would close the ad by itself long before the 30 s case presses Escape, and
    // that case would then prove nothing about the key.
    engine.headless = false;
    // The screen under the ad would open its options: it never hears a press the ad gets.
    int screenPresses = 0;
    engine.Back().Add(engine::back_priority::kScreen, [&screenPresses] {
        ++screenPresses;
        return true;
    });
    ShowInterstitial();
    Seconds(GetParam().after);
    PressEscape();
    Frames(2);
    EXPECT_EQ(Showing(), !GetParam().closes) << GetParam().after;
    // Zero also in the cases where the press closes the ad: that same press must not go on to the
    // screen.
    EXPECT_EQ(screenPresses, 0);
}

INSTANTIATE_TEST_SUITE_P(Times, EscapeTest,
                         ::testing::Values(EscapeCase{0.5, false}, EscapeCase{4.9, false},
                                           EscapeCase{5.05, true}, EscapeCase{30, true}));

struct AutoCloseCase {
    bool headless;
    double after;
    bool open;
};

class AutoCloseTest : public AdCardTest, public ::testing::WithParamInterface<AutoCloseCase> {};

TEST_P(AutoCloseTest, OnlyAHeadlessRunClosesTheAdItself) {
    const AutoCloseCase& c = GetParam();
    engine.headless = c.headless;
    ShowInterstitial();
    Seconds(c.after);
    EXPECT_EQ(Showing(), c.open) << c.headless << " " << c.after;
}

// Headless, 5.9 s and 6.1 s lie either side of the ad's time plus the one-second delay; with a
// person at the screen the ad is still open after 60 s.
INSTANTIATE_TEST_SUITE_P(Runs, AutoCloseTest,
                         ::testing::Values(AutoCloseCase{true, 5.9, true},
                                           AutoCloseCase{true, 6.1, false},
                                           AutoCloseCase{false, 60, true}));

// This card is built directly with a time of 2 s, so only its own events are involved. An accepted
// close merely raises CloseRequested, and the test destroys the object itself.
TEST_F(AdCardTest, ACardOnItsOwnRaisesItsClickAndOnlyAClosableClose) {
    ads::AdCard* own = ads::AdCard::Build({}, ads::AdFormat::Rewarded, 2, false);
    int clicks = 0;
    int closes = 0;
    own->Clicked.Add([&clicks] { ++clicks; });
    own->CloseRequested.Add([&closes] { ++closes; });
    Tap({30, 30});
    // Refused before the 2 s are up and without raising CloseRequested, which is why the count at
    // the end is 1 and not 2.
    EXPECT_FALSE(own->TryClose());
    Seconds(2.1);
    EXPECT_TRUE(own->TryClose());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Showing()) << "the network was asked nothing";
    engine::Destroy(&own->gameObject());
}

TEST_F(AdCardTest, AShownAdCannotBeShownAgain) {
    ShowInterstitial();
    const auto shown = admob->InterstitialList()[0]->View();
    EXPECT_FALSE(shown->CanShowAd());
    EXPECT_FALSE(admob->IsReadyInterstitial("Default"));
    // Asking again is allowed but must end in one logged failure, not in a second card.
    shown->Show();
    Frames(2);
    EXPECT_EQ(LineCount("Vrel:: Interstitial Ad Show Failed: Default - Another full-screen ad "
                        "is showing."),
              1u);
}

}  // namespace

namespace {

TEST_F(AdCardTest, AShownBannerTakesTheNewColoursWhenTheLookChanges) {
    ads::AdCardStyle style;
    network->SetStyleProvider([&style] { return style; });
    ASSERT_TRUE(admob->ShowBanner("Default"));
    const engine::GameObject* face = network->BannerLayer().Find("AdBanner");
    ASSERT_NE(face, nullptr);
    const engine::Rect r = face->rectTransform()->ScreenRect();
    // On a 540-pixel width this gives 480 by 75 pixels, with the bottom edge 10.8 pixels up.
    EXPECT_NEAR(r.width, 540 * 320 / 360.0, 1) << "320 dp of a 360 dp wide screen";
    EXPECT_NEAR(r.height, 540 * 50 / 360.0, 1);
    EXPECT_NEAR(r.y, 0.02 * 540, 1) << "at the bottom, clear of the edge as every control is";

    // The provider returns a copy of `style`, so changing the local alone does not recolour the
    // banner; RefreshStyle makes it take the new accent.
    style.accent = engine::Rgba::Hex(0x802020);
    network->RefreshStyle();
    EXPECT_EQ(face->GetComponent<engine::Image>()->color, style.accent);
}

}  // namespace

namespace {

// Depth-first search below `parent`, which is not itself tested. The first object with the name
// ends the search, even if it carries no Text, and the result is then null.
const engine::Text* LabelBelow(const engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) {
            return child->GetComponent<engine::Text>();
        }
        if (const engine::Text* deeper = LabelBelow(*child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

// The card speaks the player's language, its countdown filled into the sentence.
TEST_F(AdCardTest, ItsWordsAreInThePlayersLanguage) {
    ASSERT_TRUE(Localization::SetLanguage("de"));
    ShowInterstitial();
    Frames(1);
    const engine::GameObject& root = card->gameObject();
    // A missing label reads as "(none)", so the comparison fails with a clear message instead of
    // dereferencing null.
    const auto text = [&root](const char* name) {
        const engine::Text* label = LabelBelow(root, name);
        return label ? std::string(*label->text) : std::string("(none)");
    };
    EXPECT_EQ(text("AdTitle"), "Werbung");
    EXPECT_EQ(text("AdKind"), "Interstitial");
    EXPECT_EQ(text("AdFooter"), "Testanzeige \xC2\xB7 simuliertes Netzwerk");
    // The countdown is in whole seconds, rounded up: with 4.97 s left it reads 5. The literal is
    // split after \x9F because a hex escape takes in every hex digit that follows, and the "e" of
    // "en" is one.
    EXPECT_EQ(text("AdNote"), "Du kannst die Werbung in " +
                                  std::to_string(static_cast<int>(std::ceil(duration))) +
                                  " s schlie\xC3\x9F"
                                  "en");
    Seconds(duration + 0.1);
    EXPECT_EQ(text("AdNote"), "Schlie\xC3\x9F die Werbung, um weiterzumachen");
    // The language is set through a static call and not through the fixture, so it is put back for
    // the tests that follow.
    Localization::SetLanguage("en");
}

}  // namespace
