// MessageController over the splash scene's three boxes, stepped frame by frame: opening with
// sound, haptic and overlay; the button flow; replacing an open box; showing during a close
// (same and other window, pending replacements); callbacks that open the next box; the
// spinner's give-up and its cancelling; the overlay blocking touches beneath.
#include <gtest/gtest.h>

#include <string>

#include "platform/localization/localization.h"
#include "scenes/message_windows.h"
#include "ui/buttons/common_button.h"
#include "ui/overlay.h"
#include "ui/ui_fixture.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/message_window.h"

namespace {

// Frames of a 0.3 s animation, and a margin either side of its end.
constexpr int kAnim = 18;
// With kAnim at 18 these are frames 15 and 21. The three frames either side keep the checks
// independent of the exact frame on which an animation starts or reports its end.
constexpr int kBefore = kAnim - 3;
constexpr int kAfter = kAnim + 3;

// Runs the controller on the windows the scene builder makes. The tests drive it through
// ShowMessage, Close and taps, then step frames to see what has happened by then.
class MessageControllerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine.BeginBuild();
        controller = scenes::BuildMessageWindows();
        engine.EndBuild();
        controller->Initialize();
        // Setup may leave sounds and haptics behind; both records are emptied so that each test
        // counts only its own.
        Effects();
        haptics->ClearRecorded();
    }
    // Relies on the scene's naming: the window of a type is the object Contents/MessageWindow_
    // followed by the type's name. It is looked up directly, so it also reaches windows that are
    // closed.
    MessageWindow* Window(MessageType type) const {
        return controller->gameObject()
            .FindPath("Contents/MessageWindow_" + std::string(MessageTypeName(type)))
            ->GetComponent<MessageWindow>();
    }
    // The x scale tells how far a box is open: 0 is collapsed, 1 is fully open.
    float Scale(MessageType type) const { return Window(type)->transform().localScale().x; }
    engine::GameObject& Button(MessageType type, int n) const {
        return *Window(type)->gameObject().Find("Button" + std::to_string(n));
    }
    // Taps the button's place on the screen instead of calling its handler, so whatever takes
    // touches there has its say.
    void Press(MessageType type, int n) { TapCentreOf(Button(type, n)); }
    // Gives an empty string when no box is current, so a comparison with a title fails instead of
    // dereferencing null.
    std::string ShownTitle() const {
        const MessageWindow* w = controller->CurrentWindow();
        return w ? w->TitleText() : "";
    }
    bool OverlayBlocks() const { return controller->GetOverlay()->Base()->raycastTarget; }
    // Counts since the last read, because reading the effects also empties them. A call therefore
    // discards other recorded sounds too, such as button clicks.
    int Notifications() { return Count(Effects(), "Notification"); }

    MessageController* controller = nullptr;
    // Callback counters. They are members so that lambdas can hold them by reference for as long
    // as the test steps frames.
    int calls1 = 0;
    int calls2 = 0;
};

TEST_F(MessageControllerTest, InitializeFindsOneWindowPerTypeCollapsedAndCentred) {
    ASSERT_EQ(controller->Windows().size(), 3u);
    for (MessageType type : {MessageType::Single, MessageType::Double, MessageType::Spinner}) {
        EXPECT_FLOAT_EQ(Scale(type), 0) << MessageTypeName(type);
        EXPECT_FLOAT_EQ(Window(type)->rectTransform()->anchoredPosition().y, 0);
    }
    EXPECT_FALSE(controller->IsOpened());
    EXPECT_FALSE(OverlayBlocks());
    EXPECT_EQ(MessageController::Instance(), controller);
    EXPECT_TRUE(controller->gameObject().survivesLoads());
}

TEST_F(MessageControllerTest, ShowOpensTheBoxWithSoundHapticAndOverlay) {
    controller->ShowMessage(MessageType::Double, "Use a hint", "Show where a group goes?");
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_TRUE(OverlayBlocks()) << "blocking from the start of the fade";
    // The sound and the haptic are checked before any frame has run, so they belong to the call
    // itself and not to the end of the opening.
    EXPECT_EQ(Notifications(), 1);
    EXPECT_EQ(haptics->Recorded(), std::vector<HapticType>{HapticType::UIPOPUP});
    EXPECT_EQ(Window(MessageType::Double)->title->text, "Use a hint");
    EXPECT_EQ(Window(MessageType::Double)->comment->text, "Show where a group goes?");
    Frames(kAfter);
    EXPECT_FLOAT_EQ(Scale(MessageType::Double), 1);
    EXPECT_FLOAT_EQ(controller->GetOverlay()->Base()->color->a,
                    controller->GetOverlay()->targetAlpha);
}

// Pressing a button has two stages: the controller drops its current window at once, and the
// callback follows only when the collapse is over.
TEST_F(MessageControllerTest, EachButtonRunsItsOwnCallbackOnceTheCloseHasEnded) {
    const struct {
        int button;
        int want1;
        int want2;
    } table[] = {{1, 1, 0}, {2, 0, 1}};
    for (const auto& row : table) {
        // The second pass reuses the same box, so it also shows that the callbacks of the first
        // pass are not run again.
        calls1 = calls2 = 0;
        controller->ShowMessage(
            MessageType::Double, "t", "c", [&] { ++calls1; }, [&] { ++calls2; });
        Frames(kAfter);
        Press(MessageType::Double, row.button);
        EXPECT_FALSE(controller->IsOpened()) << "closed at once";
        EXPECT_EQ(controller->CurrentWindow(), nullptr);
        EXPECT_EQ(Count(Effects(), "Button"), 1) << "the box's buttons click too";
        // 13 frames after the tap, short of the 18 the collapse takes. The 6 further frames below
        // bring the wait to 19, just past its end.
        Frames(kBefore - 2);
        EXPECT_EQ(calls1 + calls2, 0) << "not before the box has collapsed";
        Frames(kAfter - kBefore);
        EXPECT_EQ(calls1, row.want1) << "button " << row.button;
        EXPECT_EQ(calls2, row.want2) << "button " << row.button;
        EXPECT_FLOAT_EQ(Scale(MessageType::Double), 0);
        EXPECT_FALSE(OverlayBlocks());
    }
}

TEST_F(MessageControllerTest, ASecondPressWhileClosingRunsTheCallbackOnce) {
    controller->ShowMessage(MessageType::Single, "t", "c", [&] { ++calls1; });
    Frames(kAfter);
    Press(MessageType::Single, 1);
    Press(MessageType::Single, 1);
    // 60 frames are more than three animations, long enough for a second callback to turn up if
    // the second press had queued one.
    Frames(60);
    EXPECT_EQ(calls1, 1);
}

TEST_F(MessageControllerTest, APressIsSignalledUpWithItsButtonAndRunsThatButtonsCallback) {
    std::vector<MessageButton> signalled;
    const engine::EventToken token =
        Window(MessageType::Double)->OnButtonPressed.Add([&](MessageWindow&, MessageButton b) {
            signalled.push_back(b);
        });
    for (const int button : {1, 2}) {
        controller->ShowMessage(
            MessageType::Double, "t", "c", [&] { ++calls1; }, [&] { ++calls2; });
        Frames(kAfter);
        Press(MessageType::Double, button);
        // The close has to finish before the next round shows the same window, since reopening a
        // window that is still closing drops its pending callback.
        Frames(kAfter);
    }
    // The listener refers to the local vector, so it is removed while the vector still exists.
    Window(MessageType::Double)->OnButtonPressed.Remove(token);
    EXPECT_EQ(signalled, (std::vector<MessageButton>{MessageButton::First, MessageButton::Second}));
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(calls2, 1);
}

TEST_F(MessageControllerTest, ShowingOverAnOpenBoxClosesItFirstAndRunsNoneOfItsCallbacks) {
    // Both buttons raise the same counter, so a single check covers either callback being run by
    // the replacement.
    controller->ShowMessage(
        MessageType::Double, "first", "c", [&] { ++calls1; }, [&] { ++calls1; });
    Frames(kAfter);
    // Called only to empty the record, so that the first box's sound is not counted for the
    // second.
    Notifications();
    controller->ShowMessage(MessageType::Single, "second", "c", [&] { ++calls2; });
    EXPECT_FALSE(controller->IsOpened()) << "closing the first box";
    EXPECT_EQ(Notifications(), 0) << "the sound waits for the new box";
    // At frame 15 the first box is still collapsing and the new one has not begun to grow. The 6
    // frames that follow pass frame 18, where the close ends and the waiting message is shown.
    Frames(kBefore);
    EXPECT_FLOAT_EQ(Scale(MessageType::Single), 0);
    Frames(kAfter - kBefore);
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_EQ(ShownTitle(), "second");
    EXPECT_EQ(Notifications(), 1);
    EXPECT_EQ(calls1, 0);
    Frames(kAfter);
    EXPECT_FLOAT_EQ(Scale(MessageType::Single), 1);
    EXPECT_FLOAT_EQ(Scale(MessageType::Double), 0);
}

TEST_F(MessageControllerTest, ShowingWhileAnotherBoxClosesOpensAtOnceAndTheCloseStillCallsBack) {
    controller->ShowMessage(MessageType::Double, "first", "c", [&] { ++calls1; });
    Frames(kAfter);
    Press(MessageType::Double, 1);
    // The press has already cleared the current window, so there is nothing to close first. The
    // two boxes are different windows and animate side by side, one shrinking while the other
    // grows.
    controller->ShowMessage(MessageType::Single, "second", "c");
    EXPECT_TRUE(controller->IsOpened()) << "no wait while the other box closes";
    EXPECT_EQ(ShownTitle(), "second");
    Frames(kAfter);
    EXPECT_EQ(calls1, 1) << "the closing box's button still runs its callback";
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_EQ(ShownTitle(), "second");
}

// Two waits in a row. The first box collapses by about frame 18; the pending request then finds
// the spinner open and closes it as well, so its own box appears only about 18 frames later. The
// checks at frames 21 and 42 fall after each of these points.
TEST_F(MessageControllerTest, APendingReplacementClosesTheBoxOpenedMeanwhileAndShowsItsOwn) {
    controller->ShowMessage(MessageType::Double, "first", "c");
    Frames(kAfter);
    controller->ShowMessage(MessageType::Single, "pending", "c");
    // Nothing is current while the first box collapses, so this message opens without waiting.
    controller->ShowMessage(MessageType::Spinner, "meanwhile", "c");
    EXPECT_EQ(ShownTitle(), "meanwhile");
    Frames(kAfter);
    EXPECT_FALSE(controller->IsOpened()) << "the pending request closes the spinner box";
    EXPECT_FALSE(controller->IsInvoking(MessageController::kSpinnerTimer));
    Frames(kAfter);
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_EQ(ShownTitle(), "pending");
}

TEST_F(MessageControllerTest, ReopeningTheClosingWindowStopsItsCloseAndDropsItsCallback) {
    controller->ShowMessage(MessageType::Single, "first", "c", [&] { ++calls1; });
    Frames(kAfter);
    Press(MessageType::Single, 1);
    // Three frames into a close of 18, so the window is still shrinking when it is shown again.
    Frames(3);
    controller->ShowMessage(MessageType::Single, "again", "c", [&] { ++calls2; });
    Frames(60);
    EXPECT_EQ(calls1, 0) << "the stopped close never calls back";
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_EQ(Window(MessageType::Single)->title->text, "again");
    EXPECT_FLOAT_EQ(Scale(MessageType::Single), 1);
    // Only the new callback may run from this press; the old one went with the stopped close.
    Press(MessageType::Single, 1);
    Frames(kAfter);
    EXPECT_EQ(calls2, 1) << "the new message's callback";
}

TEST_F(MessageControllerTest, ACallbackThatOpensTheNextBoxOpensItAtOnceAndItStillBlocks) {
    controller->ShowMessage(MessageType::Single, "notice", "c", [&] {
        controller->ShowMessage(MessageType::Double, "next", "c");
        // Three outcomes stay apart: 0 means the callback never ran, -1 that it ran with no box
        // open, and 1 that the next box was already open inside it.
        calls1 = controller->IsOpened() ? 1 : -1;
    });
    Frames(kAfter);
    Press(MessageType::Single, 1);
    Frames(kAfter);
    EXPECT_EQ(calls1, 1) << "open within the callback";
    // Long enough for the overlay hide started by the first close to run out, so any late effect
    // of it on the second box would show.
    Frames(60);
    EXPECT_EQ(ShownTitle(), "next");
    EXPECT_TRUE(OverlayBlocks()) << "the earlier hide must not let touches through";
    EXPECT_FLOAT_EQ(controller->GetOverlay()->Base()->color->a,
                    controller->GetOverlay()->targetAlpha);
}

TEST_F(MessageControllerTest, ASpinnerClosedInTimeNeverRunsItsNoResponseCallback) {
    // The two nulls are the button callbacks; the last argument is the one for a spinner that gets
    // no answer.
    controller->ShowMessage(MessageType::Spinner, "Waiting", "c", nullptr, nullptr,
                            [&] { ++calls1; });
    EXPECT_TRUE(controller->IsInvoking(MessageController::kSpinnerTimer));
    // 19 s is just inside the 20 s limit, and the 30 s after the close go far beyond it, so a
    // timer left running would fire.
    Seconds(19);
    controller->Close();
    Seconds(30);
    EXPECT_EQ(calls1, 0);
    EXPECT_FALSE(controller->IsOpened());
}

TEST_F(MessageControllerTest, ASpinnerLeftOpenGivesUpAfterTwentySeconds) {
    controller->ShowMessage(MessageType::Spinner, "Waiting", "c", nullptr, nullptr,
                            [&] { ++calls1; });
    Seconds(19.5);
    EXPECT_EQ(ShownTitle(), "Waiting");
    // Brings the total to 20.5 s, past the limit. The spinner box must collapse before the notice
    // can open, and the extra frames cover the rest of that.
    Seconds(1);
    Frames(kAfter);
    ASSERT_TRUE(controller->IsOpened());
    EXPECT_EQ(controller->CurrentWindow()->Type, MessageType::Single);
    EXPECT_EQ(ShownTitle(), Localization::Get("Title_Info"));
    EXPECT_EQ(controller->CurrentWindow()->CommentText(), Localization::Get("Comment_NoResponse"));
    EXPECT_EQ(calls1, 0) << "only when the player answers";
    Frames(kAfter);
    Press(MessageType::Single, 1);
    Frames(kAfter);
    EXPECT_EQ(calls1, 1);

    // Cleared: a later no-response box of another spinner has nothing of the first to run.
    controller->ShowMessage(MessageType::Spinner, "Waiting", "c");
    // The second beyond the 20 s is 60 frames, enough for the spinner to collapse (18) and the
    // notice to open (18) before the press.
    Seconds(21);
    Press(MessageType::Single, 1);
    Frames(kAfter);
    EXPECT_EQ(calls1, 1);
}

TEST_F(MessageControllerTest, ReplacingASpinnerCancelsItsTimer) {
    controller->ShowMessage(MessageType::Spinner, "Waiting", "c", nullptr, nullptr,
                            [&] { ++calls1; });
    Seconds(2);
    controller->ShowMessage(MessageType::Single, "done", "c");
    // The timer stops within the call, while the spinner box is still collapsing, so it cannot
    // fire during the replacement.
    EXPECT_FALSE(controller->IsInvoking(MessageController::kSpinnerTimer));
    Seconds(30);
    EXPECT_EQ(ShownTitle(), "done");
    EXPECT_EQ(calls1, 0);
}

TEST_F(MessageControllerTest, TheSpinnerBoxShowsATurningMark) {
    controller->ShowMessage(MessageType::Spinner, "Waiting", "c");
    engine::GameObject* mark = Window(MessageType::Spinner)->gameObject().Find("Spinner");
    ASSERT_NE(mark, nullptr);
    // Only a difference in angle is checked, so the speed of the turn can change freely.
    const float before = mark->transform().localRotation();
    Frames(10);
    EXPECT_NE(mark->transform().localRotation(), before);
}

TEST_F(MessageControllerTest, AnUnknownTypeShowsNothing) {
    // 7 matches none of the three window types. With no window to show, the call must leave the
    // sound, the overlay and the current window alone.
    controller->ShowMessage(static_cast<MessageType>(7), "t", "c");
    EXPECT_FALSE(controller->IsOpened());
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
    EXPECT_EQ(Notifications(), 0);
    EXPECT_FALSE(OverlayBlocks());
}

TEST_F(MessageControllerTest, CloseWithNoBoxNeverCallsBack) {
    // With no box there is no collapse to wait for, and the callback is dropped rather than run at
    // once or kept for a later close.
    controller->Close([&] { ++calls1; });
    Frames(60);
    EXPECT_EQ(calls1, 0);
}

TEST_F(MessageControllerTest, TheOverlayBlocksTouchesBeneathWhileABoxIsOpen) {
    engine::GameObject& under = Panel("Under", Canvas(0), {1080, 300});
    under.rectTransform()->SetAnchoredPosition({0, 700});
    auto* beneath = under.AddComponent<CommonButton>();
    beneath->AddListner([&] { ++calls2; });
    // Tapping first proves that the panel can be reached, so the unchanged count further down is
    // due to the open box and not to a misplaced tap.
    TapCentreOf(under);
    ASSERT_EQ(calls2, 1) << "reachable with no box open";

    controller->ShowMessage(MessageType::Single, "t", "c");
    Frames(kAfter);
    TapCentreOf(under);
    EXPECT_EQ(calls2, 1);
    controller->Close();
    Frames(kAfter);
    TapCentreOf(under);
    EXPECT_EQ(calls2, 2) << "touches pass once the overlay has faded";
}

// A fixture of its own, because MessageControllerTest::SetUp already calls Initialize, which is
// too late to take a window away.
class MessageControllerMissingTest : public UiFixture {};

TEST_F(MessageControllerMissingTest, AnInactiveWindowIsNotTakenAndItsTypeShowsNothing) {
    engine.BeginBuild();
    MessageController* controller = scenes::BuildMessageWindows();
    engine.EndBuild();
    // Has to come before Initialize, which collects the windows and passes over inactive ones.
    controller->gameObject().FindPath("Contents/MessageWindow_Spinner")->SetActive(false);
    controller->Initialize();
    EXPECT_EQ(controller->Windows().size(), 2u);
    controller->ShowMessage(MessageType::Spinner, "t", "c");
    EXPECT_FALSE(controller->IsOpened());
    // No timer may start for a box that was not shown, or a no-response notice would appear out of
    // nowhere after 20 s.
    EXPECT_FALSE(controller->IsInvoking(MessageController::kSpinnerTimer));
}

}  // namespace
