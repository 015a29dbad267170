// Localization: texts by key from the shipped table, the key itself (and one warning) when a
// text is missing, and every key the game looks up present in the shipped table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/debug.h"
#include "engine/resources.h"
#include "engine_io/temp_dir.h"
#include "platform/localization/localization.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
};

TEST_F(LocalizationTest, EveryKeyTheGameUsesHasShortText) {
    for (const char* key :
         {"Title_Info", "Title_UseItem", "Title_Hint", "Title_Exit", "Comment_AllLevelCleared",
          "Comment_LastLevel", "Comment_NotAllowHintInTutorial", "Comment_NotEnoughHint",
          "Comment_RechargeHint", "Comment_UseHint", "Comment_RechargeHintDone", "Comment_Share",
          "Comment_NoResponse", "Comment_ExitMainMenu", "Comment_NotReadyAd", "Comment_NewerSave",
          "Comment_ProgressReset"}) {
        const std::string text = Localization::Get(key);
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_LT(text.size(), 100u) << key;
    }
    EXPECT_TRUE(engine::Debug::CapturedTexts().empty());
}

TEST_F(LocalizationTest, ShareTextHasBothPlaces) {
    const std::string share = Localization::Get("Comment_Share");
    EXPECT_NE(share.find("[0]"), std::string::npos);
    EXPECT_NE(share.find("[1]"), std::string::npos);
}

TEST_F(LocalizationTest, TheTableIsReadOncePerContentFolder) {
    TempDir first;
    TempDir second;
    const auto write = [](const TempDir& dir, const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "Localization");
        std::ofstream(dir.Path() / "Localization" / "en.json")
            << R"({"Title_Info":")" << text << R"("})";
    };
    write(first, "first");
    write(second, "second");
    engine::Resources::SetContentRoot(first.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "first");
    // A change on disk is not read again: the look-up uses the table in memory.
    write(first, "changed");
    std::filesystem::remove(second.Path() / "Localization" / "en.json");
    EXPECT_EQ(Localization::Get("Title_Info"), "first");

    engine::Resources::SetContentRoot(second.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "Title_Info") << "a new folder, a new table";
    EXPECT_TRUE(engine::Debug::Contains("No table"));
    engine::Resources::SetContentRoot(first.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "changed");
}

TEST_F(LocalizationTest, ATableAboveTheCapShowsTheKeys) {
    TempDir content;
    std::filesystem::create_directories(content.Path() / "Localization");
    std::ofstream(content.Path() / "Localization" / "en.json")
        << R"({"Title_Info":"Info","Pad":")" << std::string(engine::Resources::kMaxTextBytes, 'y')
        << R"("})";
    engine::Resources::SetContentRoot(content.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "Title_Info");
    EXPECT_TRUE(engine::Debug::Contains("larger than the cap"));
}

TEST_F(LocalizationTest, AMissingKeyYieldsTheKeyAndOneWarning) {
    EXPECT_EQ(Localization::Get("Title_Nothing"), "Title_Nothing");
    const auto log = engine::Debug::Captured();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log[0].text.find("Title_Nothing"), std::string::npos);
}

}  // namespace
