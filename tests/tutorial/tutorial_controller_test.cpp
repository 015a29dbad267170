// TutorialController over the play scene's pages: the type of each level, the pages of each
// type, paging with wrap-around (only Show brings the buttons, never the paging), the double
// Show at level start showing the first page once, a hide that keeps the page, and a type
// without a page showing nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/tutorial_controller.h"
#include "scenes/tutorial_pages.h"
#include "ui/buttons/common_button.h"
#include "ui/ui_fixture.h"

namespace {

// Drives a TutorialController through taps and frame time, then reads the outcome from page
// alphas, button positions and the current page. The fixture builds the play scene's own pages for
// each test; tests that need a known page count call BuildPages, which puts a second controller on
// the same canvas. UpdateTutorials picks a type and starts showing it, and Hide and Show then act
// on that choice. Fades need frames to run, so most checks wait kFades first: 0.3 + 1 = 1.3 s,
// which leaves 0.2 s spare.
constexpr double kFades = 1.5;  // background 0.3 s, then the page's 1 s, with room

class TutorialControllerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine.BeginBuild();
        // Initialize waits until EndBuild, when the whole page tree exists; BuildPages keeps the
        // same order.
        controller = scenes::BuildTutorialPages(Canvas());
        engine.EndBuild();
        controller->Initialize();
    }
    // A controller with `count` pages of `type` only, named Page1, Page2, ...
    TutorialController* BuildPages(TutorialType type, int count) {
        // The fixture's own controller stays on this canvas, initialised but not told to show
        // anything, so a test that calls this must check the returned controller and not the
        // member.
        engine.BeginBuild();
        engine::GameObject& canvas = Canvas();
        engine::GameObject* root = engine::GameObject::CreateUI("Pages", &canvas);
        auto* c = root->AddComponent<TutorialController>();
        engine::GameObject& band = Panel("Band", *root);
        // The band takes no raycasts, so it cannot catch a tap meant for a paging button.
        band.GetComponent<engine::Image>()->raycastTarget = false;
        band.AddComponent<TutorialBackground>();
        for (int i = 1; i <= count; ++i) {
            engine::GameObject* page =
                engine::GameObject::CreateUI("Page" + std::to_string(i), &band);
            // The text doubles as the page's identity: ShownText reads it back to tell which page
            // is current.
            page->AddComponent<engine::Text>()->text = "page " + std::to_string(i);
            page->AddComponent<TutorialElement>()->Type = type;
        }
        // One body builds both buttons: false gives Prev at x = -300, true gives Next at x = 300.
        // The conditional at the end selects which controller field receives the button.
        for (bool right : {false, true}) {
            engine::GameObject& obj = Panel(right ? "Next" : "Prev", *root);
            obj.rectTransform()->SetAnchoredPosition({right ? 300.0f : -300.0f, -600});
            obj.AddComponent<CommonButton>();
            auto* b = obj.AddComponent<TutorialButton>();
            b->IsRight = right;
            (right ? c->nextButton : c->prevButton) = b;
        }
        engine.EndBuild();
        c->Initialize();
        return c;
    }
    static float Alpha(const TutorialElement* page) { return page->Content()->color->a; }
    // Alphas come in the order of Elements(), which holds the pages of other types too, so a page
    // that should have stayed hidden shows up here.
    static std::vector<float> Alphas(const TutorialController& c) {
        std::vector<float> out;
        for (const auto& ref : c.Elements()) {
            out.push_back(Alpha(ref.Get()));
        }
        return out;
    }
    // Tells which page is current, not whether it is visible: a hidden controller keeps its
    // current page. Gives an empty string when there is none.
    static std::string ShownText(const TutorialController& c) {
        return c.CurrentElm() ? c.CurrentElm()->Content()->text.get() : "";
    }
    // Goes through a real tap at the button's centre, so the button must have slid in first;
    // callers wait kFades before pressing.
    void Press(const TutorialButton* button) { TapCentreOf(button->gameObject()); }
    // Compares exactly, so a button still sliding, even slightly off, does not count as arrived.
    static bool AtOrigin(const TutorialButton* b) {
        return b->Rect()->anchoredPosition() == b->OriginPos();
    }

    TutorialController* controller = nullptr;
};

// TypeOfLevel is static, so this needs neither the fixture nor an engine. Level 4 checks a gap
// between tutorial levels; 7 and 40 check that nothing follows level 6.
TEST(TutorialTypeOfLevel, LevelsOneToSixAndBeyond) {
    const std::vector<std::pair<int, TutorialType>> table{
        {1, TutorialType::Default}, {2, TutorialType::Default},    {3, TutorialType::SinglePoint},
        {4, TutorialType::None},    {5, TutorialType::MultiPoint}, {6, TutorialType::BridgePoint},
        {7, TutorialType::None},    {40, TutorialType::None}};
    for (const auto& [level, type] : table) {
        EXPECT_EQ(TutorialController::TypeOfLevel(level), type) << "level " << level;
    }
}

TEST_F(TutorialControllerTest, EveryTypeALevelStartsHasAPageWithATextKey) {
    std::set<TutorialType> used;
    // Runs past the last tutorial level, so a type given to a level up to 10 would need a page as
    // well. The set folds repeats: levels 1 and 2 both add Default.
    for (int level = 1; level <= 10; ++level) {
        used.insert(TutorialController::TypeOfLevel(level));
    }
    used.erase(TutorialType::None);
    for (const TutorialType type : used) {
        int pages = 0;
        for (const auto& entry : scenes::TutorialPageContents()) {
            if (entry.type == type) {
                ++pages;
                // SetUp has already built the pages, so a key that turns up in the debug output by
                // now fails the test.
                EXPECT_FALSE(engine::Debug::Contains(entry.textKey)) << "every key is in the table";
            }
        }
        // Default needs two pages because NeedNav is true only above one page; with fewer, the
        // first tutorial would have no paging.
        EXPECT_GE(pages, type == TutorialType::Default ? 2 : 1) << TutorialTypeName(type);
    }
    int fingers = 0;
    for (const auto& entry : scenes::TutorialPageContents()) {
        fingers += entry.type == TutorialType::Default && entry.needFinger ? 1 : 0;
    }
    EXPECT_GE(fingers, 1) << "the first tutorial points with fingers";
}

TEST_F(TutorialControllerTest, StartsHiddenAndEachTypeShowsItsFirstPage) {
    EXPECT_TRUE(controller->IsDisabled());
    for (float a : Alphas(*controller)) {
        EXPECT_EQ(a, 0);
    }
    for (const TutorialType type : {TutorialType::Default, TutorialType::SinglePoint,
                                    TutorialType::MultiPoint, TutorialType::BridgePoint}) {
        // Returns to the hidden state between types, so each type must bring the overlay up by
        // itself. On the first pass it hides what is already hidden, which must do no harm.
        controller->Hide(true);
        controller->UpdateTutorials(type);
        Seconds(kFades);
        EXPECT_FALSE(controller->IsDisabled()) << TutorialTypeName(type);
        // Stops the test on null, since the next lines dereference the current page.
        ASSERT_NE(controller->CurrentElm(), nullptr) << TutorialTypeName(type);
        EXPECT_EQ(controller->CurrentElm()->Type, type);
        EXPECT_EQ(controller->CurrentIndex(), 0);
        EXPECT_FLOAT_EQ(Alpha(controller->CurrentElm()), 1);
        EXPECT_FLOAT_EQ(controller->Background()->Img()->color->a, TutorialBackground::kShownAlpha);
        EXPECT_EQ(controller->NeedNav(), controller->PageCount() > 1) << TutorialTypeName(type);
    }
}

TEST_F(TutorialControllerTest, NoneShowsNothingAndLeavesTheOverlayDisabled) {
    controller->UpdateTutorials(TutorialType::None);
    // An explicit Show must not bring up the overlay either while the type is None.
    controller->Show();
    Seconds(kFades);
    EXPECT_TRUE(controller->IsDisabled());
    EXPECT_EQ(controller->Background()->Img()->color->a, 0);
    for (float a : Alphas(*controller)) {
        EXPECT_EQ(a, 0);
    }
}

TEST_F(TutorialControllerTest, ATypeWithoutAPageShowsNoneAndDoesNotFail) {
    TutorialController* c = BuildPages(TutorialType::Default, 1);
    // Differs from None: the type is a real one, but the only page built is a Default one. The
    // overlay is therefore enabled with zero pages and no current page.
    c->UpdateTutorials(TutorialType::BridgePoint);
    Seconds(kFades);
    c->Show();
    Seconds(kFades);
    EXPECT_FALSE(c->IsDisabled()) << "the level still counts as a tutorial level";
    EXPECT_EQ(c->PageCount(), 0u);
    EXPECT_EQ(c->CurrentElm(), nullptr);
    // The lone Default page is still listed in Elements() although PageCount is 0, and it must not
    // stand in for the type asked for.
    EXPECT_EQ(Alphas(*c), std::vector<float>{0});
}

TEST_F(TutorialControllerTest, OnePageBringsNoPagingButtons) {
    TutorialController* c = BuildPages(TutorialType::SinglePoint, 1);
    c->UpdateTutorials(TutorialType::SinglePoint);
    Seconds(kFades);
    EXPECT_FLOAT_EQ(Alpha(c->CurrentElm()), 1);
    EXPECT_FALSE(AtOrigin(c->prevButton.Get()));
    EXPECT_FALSE(AtOrigin(c->nextButton.Get()));
    // Exactly at the hidden position, so the buttons were not even started on their way in.
    EXPECT_EQ(c->prevButton->Rect()->anchoredPosition(), c->prevButton->HiddenPos());
    EXPECT_LT(c->prevButton->HiddenPos().x, c->prevButton->OriginPos().x) << "off the left edge";
    EXPECT_GT(c->nextButton->HiddenPos().x, c->nextButton->OriginPos().x) << "off the right edge";
}

TEST_F(TutorialControllerTest, PagingWrapsAroundAtBothEnds) {
    TutorialController* c = BuildPages(TutorialType::MultiPoint, 3);
    c->UpdateTutorials(TutorialType::MultiPoint);
    Seconds(kFades);
    ASSERT_TRUE(AtOrigin(c->prevButton.Get()));
    ASSERT_TRUE(AtOrigin(c->nextButton.Get()));
    const std::vector<std::pair<bool, std::string>> steps{
        {true, "page 2"},
        {true, "page 3"},
        {true, "page 1"},   // next from the third: the first
        {false, "page 3"},  // previous from the first: third
        {false, "page 2"}};
    // The index runs 0, 1, 2, 0, 2, 1 over the five presses, crossing each end once.
    for (const auto& [next, text] : steps) {
        Press(next ? c->nextButton.Get() : c->prevButton.Get());
        Seconds(kFades);
        EXPECT_EQ(ShownText(*c), text);
        const std::vector<float> alphas = Alphas(*c);
        // Counts any alpha above zero, so a page left behind partly faded fails as well.
        int shown = 0;
        for (float a : alphas) {
            shown += a > 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "one page at a time, at " << text;
    }
    EXPECT_EQ(c->CurrentIndex(), 1);
}

TEST_F(TutorialControllerTest, TheDoubleShowAtLevelStartShowsTheFirstPageOnce) {
    TutorialController* c = BuildPages(TutorialType::Default, 2);
    c->UpdateTutorials(TutorialType::Default);
    // UpdateTutorials has already begun a show, so this second one arrives before a single frame
    // has run and must restart the background fade.
    c->Show();  // the play controller's ShowElements in the same frame
    Frames(1);
    // 1 + 17 = 18 frames, which is 0.3 s at 60 frames a second.
    Frames(17);  // 0.3 s after the first Show: a kept first completion would show the page now
    EXPECT_EQ(Alpha(c->Elements()[0].Get()), 0);
    // 21 frames are 0.35 s, enough for the restarted fade to end and the page to begin its own.
    Frames(3);
    EXPECT_GT(Alpha(c->Elements()[0].Get()), 0) << "shown after the restarted fade";
    Seconds(kFades);
    EXPECT_FLOAT_EQ(Alpha(c->Elements()[0].Get()), 1);
    // The second Show must not count as a step to the next page.
    EXPECT_EQ(Alpha(c->Elements()[1].Get()), 0);
}

TEST_F(TutorialControllerTest, ShowAfterHideBringsBackTheSamePage) {
    TutorialController* c = BuildPages(TutorialType::Default, 3);
    c->UpdateTutorials(TutorialType::Default);
    Seconds(kFades);
    // Moves off the first page, so that a Show which reset the index would be noticed.
    Press(c->nextButton.Get());
    Seconds(kFades);
    ASSERT_EQ(ShownText(*c), "page 2");
    c->Hide(false);  // the options window opens
    Seconds(kFades);
    EXPECT_EQ(Alphas(*c), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(c->Background()->Img()->color->a, 0);
    EXPECT_FALSE(AtOrigin(c->nextButton.Get()));
    // Show alone, without UpdateTutorials, so the page index is carried over from before the hide.
    c->Show();  // and closes
    Seconds(kFades);
    EXPECT_EQ(ShownText(*c), "page 2");
    EXPECT_FLOAT_EQ(Alpha(c->CurrentElm()), 1);
    EXPECT_TRUE(AtOrigin(c->nextButton.Get()));
}

TEST_F(TutorialControllerTest, AnInstantHideStopsAPageStillFadingIn) {
    TutorialController* c = BuildPages(TutorialType::Default, 1);
    c->UpdateTutorials(TutorialType::Default);
    // 0.5 s is past the 0.3 s background fade, so the page's own fade is under way.
    Seconds(0.5);  // the page is halfway in
    ASSERT_GT(Alpha(c->CurrentElm()), 0);
    c->Hide(true);  // the next level loads
    // The wait is the point of the test: a fade that survived the hide would raise the alpha again
    // during it.
    Seconds(kFades);
    EXPECT_EQ(Alpha(c->CurrentElm()), 0);
    EXPECT_EQ(c->Background()->Img()->color->a, 0);
}

}  // namespace

namespace {

TEST_F(TutorialControllerTest, AShownPageAsksForHintsThenFingersAndPagingNeverAsks) {
    TutorialController* c = BuildPages(TutorialType::Default, 2);
    TutorialElement* first = c->Elements()[0].Get();
    // Set after Initialize, so the flags have to be read when the page is shown.
    first->IsNeedHint = true;
    first->IsNeedFinger = true;
    std::vector<std::string> asked;
    c->OnHintsAsked.Add([&asked] { asked.emplace_back("hints"); });
    c->OnFingersAsked.Add([&asked] { asked.emplace_back("fingers"); });

    c->UpdateTutorials(TutorialType::Default);
    Seconds(kFades);
    // The order matters as well as the content: hints are asked for before fingers.
    EXPECT_EQ(asked, (std::vector<std::string>{"hints", "fingers"}));

    asked.clear();
    Press(c->nextButton.Get());
    Seconds(kFades);
    Press(c->prevButton.Get());
    Seconds(kFades);
    // Without being back on the asking page, an empty list would prove nothing.
    ASSERT_EQ(c->CurrentElm(), first);
    EXPECT_TRUE(asked.empty()) << "back on the asking page by paging";

    first->IsNeedHint = false;
    // Hide keeps the first page current, so Show presents it again and asks anew, unlike paging
    // back to it.
    c->Hide(true);
    c->Show();
    Seconds(kFades);
    EXPECT_EQ(asked, std::vector<std::string>{"fingers"})
        << "each ask only where the page needs it";
}

}  // namespace
