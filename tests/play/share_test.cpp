// Sharing: the share button sends the level's share text; the desktop sheet copies it to the
// clipboard and answers on a later frame.
#include <gtest/gtest.h>

#include "engine/main_thread.h"
#include "platform/share/share_sheet.h"
#include "play/play_fixture.h"
#include "ui/buttons/share_button.h"

namespace {

class ShareTest : public PlayFixture {};

TEST_F(ShareTest, ShareButtonCopiesTheTextAndLogsTheAnswer) {
    WriteChapter(12);
    Boot(11);  // level 12
    Solve();
    Seconds(2.3);  // the celebration switches sharing on
    ShareButton* share = Play().GetShareButton();
    ASSERT_TRUE(share->gameObject().activeInHierarchy());
    share->OnPointerClick();
    const GameManager* game = GameManager::Instance();
    EXPECT_EQ(backend.GetClipboardText(), "Playing " + game->GameTitle() + " at level 12! " +
                                              game->GameTitle() + "\n" + game->AppStoreLink());
    EXPECT_FALSE(engine::Debug::Contains("Vrel:: ")) << "the answer comes on a later frame";
    Frames(1);
    EXPECT_TRUE(engine::Debug::Contains("Vrel:: Shared - Clipboard"));
}

class ShareSheetTest : public EngineFixture {};

TEST_F(ShareSheetTest, EmptyTextIsNotShared) {
    std::string answer;
    ShareSheet sheet;
    sheet.SetCallback([&answer](ShareResult r, const std::string& target) {
        answer = std::string(ShareResultName(r)) + "/" + target;
    });
    sheet.Share();
    EXPECT_TRUE(answer.empty());
    Frames(1);
    EXPECT_EQ(answer, "NotShared/");
    EXPECT_EQ(backend.GetClipboardText(), "");
}

}  // namespace
