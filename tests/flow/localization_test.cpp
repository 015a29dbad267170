// Localization: texts by key from the shipped table, the key itself (and one warning) when a
// text is missing, and every key the game looks up present in the shipped table; the chosen
// language's table with English where it lacks a key; the language a system's locales choose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/resources.h"
#include "engine_io/temp_dir.h"
#include "platform/localization/languages.h"
#include "platform/localization/localization.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // The content root is static and other tests point it at their own folders, so every test here
    // starts by aiming it at the shipped content.
    LocalizationTest() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
};

TEST_F(LocalizationTest, EveryKeyTheGameUsesHasShortText) {
    // The list is kept by hand: a key newly used by the game is covered only once it is added
    // here.
    for (const char* key :
         {"Title_Info", "Title_UseItem", "Title_Hint", "Title_Exit", "Comment_AllLevelCleared",
          "Comment_LastLevel", "Comment_NotAllowHintInTutorial", "Comment_NotEnoughHint",
          "Comment_RechargeHint", "Comment_UseHint", "Comment_RechargeHintDone", "Comment_Share",
          "Comment_NoResponse", "Comment_ExitMainMenu", "Comment_NotReadyAd", "Comment_NewerSave",
          "Comment_ProgressReset"}) {
        const std::string text = Localization::Get(key);
        // Get answers with the key itself when a text is missing, so a text equal to its key means
        // there is no entry.
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
        // The size counts UTF-8 bytes, so an accented letter or a curly quote uses up more than
        // one of the 99 allowed.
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
    // Opening the stream empties an existing file, so a second call replaces the table. The stream
    // is a temporary that closes at the end of the statement, so the text is on disk before the
    // next look-up.
    const auto write = [](const TempDir& dir, const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "Localization");
        std::ofstream(dir.Path() / "Localization" / "en.json")
            << R"({"Title_Info":")" << text << R"("})";
    };
    write(first, "first");
    write(second, "second");
    engine::Resources::SetContentRoot(first.Path());
    // The first look-up under a root loads its table; the later ones compare against this moment.
    EXPECT_EQ(Localization::Get("Title_Info"), "first");
    // A change on disk is not read again: the look-up uses the table in memory.
    write(first, "changed");
    // Removed before this folder ever becomes the root, so the switch below finds no table and
    // cannot show "second".
    std::filesystem::remove(second.Path() / "Localization" / "en.json");
    EXPECT_EQ(Localization::Get("Title_Info"), "first");

    engine::Resources::SetContentRoot(second.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "Title_Info") << "a new folder, a new table";
    EXPECT_TRUE(engine::Debug::Contains("No table"));
    // Going back reads the file again and finds "changed": the earlier table was not kept for its
    // folder, only the current one is held.
    engine::Resources::SetContentRoot(first.Path());
    EXPECT_EQ(Localization::Get("Title_Info"), "changed");
}

TEST_F(LocalizationTest, ATableAboveTheCapShowsTheKeys) {
    TempDir content;
    std::filesystem::create_directories(content.Path() / "Localization");
    // The padding alone is as long as the cap and the JSON around it takes the file over.
    // "Title_Info" is well-formed, so getting its key back shows that the table is refused as a
    // whole and not cut short.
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
    // Asserted, since the next lines index the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log[0].text.find("Title_Nothing"), std::string::npos);
}

}  // namespace

namespace {

// A content folder with an English table and a German one that lacks a key.
class LanguageTablesTest : public LocalizationTest {
protected:
    // Runs after the base constructor, so this folder replaces the shipped one. "Title_Exit" is
    // the key that only English has.
    LanguageTablesTest() {
        std::filesystem::create_directories(content.Path() / "Localization");
        std::ofstream(content.Path() / "Localization" / "en.json")
            << R"({"Title_Info":"Info","Title_Exit":"Leave the level","Title_Quit":"Leave"})";
        std::ofstream(content.Path() / "Localization" / "de.json")
            << R"({"Title_Info":"Hinweis","Title_Quit":"Beenden"})";
        engine::Resources::SetContentRoot(content.Path());
    }
    // The chosen language is static, so it is put back for later tests that expect English texts.
    ~LanguageTablesTest() override { Localization::SetLanguage("en"); }
    TempDir content;
};

TEST_F(LanguageTablesTest, AKeyMissingInTheLanguageShowsEnglishWithOneLinePerKey) {
    ASSERT_TRUE(Localization::SetLanguage("de"));
    // Cleared after the language change, so the count below holds only what the look-ups log.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(Localization::Get("Title_Info"), "Hinweis");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Localization::Get("Title_Exit"), "Leave the level") << "never the key's name";
    }
    const auto log = engine::Debug::Captured();
    ASSERT_EQ(log.size(), 1u) << "one line for the key, however often it is shown";
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log[0].text.find("Title_Exit"), std::string::npos) << log[0].text;
    EXPECT_NE(log[0].text.find("de"), std::string::npos) << log[0].text;
}

TEST_F(LanguageTablesTest, ALanguageWithoutATableShowsEnglishAndSaysSoOnce) {
    // A language is accepted because its code is known, not because its file exists; the missing
    // table shows up only at the look-ups.
    ASSERT_TRUE(Localization::SetLanguage("ja"));
    engine::Debug::ClearCaptured();
    EXPECT_EQ(Localization::Get("Title_Info"), "Info");
    EXPECT_EQ(Localization::Get("Title_Quit"), "Leave");
    // Two different keys are read, yet neither gets a line of its own: without a table the missing
    // file is reported, not each key.
    EXPECT_EQ(engine::Debug::Captured().size(), 2u) << "the missing file once, beside the "
                                                       "resource's own line";
    EXPECT_TRUE(engine::Debug::Contains("No table for \"ja\""));
}

TEST_F(LanguageTablesTest, AnUnknownCodeChangesNothingAndTellsNoListener) {
    ASSERT_TRUE(Localization::SetLanguage("de"));
    int heard = 0;
    // The listener refers to a local variable and the event is static, so the token is kept to
    // remove the listener before the test ends.
    const engine::EventToken token = Localization::LanguageChanged().Add([&heard] { ++heard; });
    // Only exact codes count here: "de-DE" is refused although ChooseLanguage maps the same tag to
    // "de". Locale matching has to happen before SetLanguage is called.
    for (const char* code : {"xx", "", "de-DE", "../en"}) {
        EXPECT_FALSE(Localization::SetLanguage(code)) << code;
    }
    EXPECT_EQ(Localization::Language(), "de");
    EXPECT_TRUE(Localization::SetLanguage("DE")) << "letter case aside";
    EXPECT_EQ(heard, 0) << "the same language again is no change";
    EXPECT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(heard, 1);
    Localization::LanguageChanged().Remove(token);
}

TEST(LanguageMatchTest, SystemLocalesFindTheirTable) {
    // The first preferred locale with a table wins: for sv-SE, fr-CA, de the Swedish one has none
    // and fr-CA falls back to "fr" before "de" is tried. Letter case, an underscore and an
    // encoding suffix do not matter, a region or script without its own table takes the one its
    // language has, and a list without any match gives English.
    const struct {
        std::vector<std::string> preferred;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"pt-PT"}, "pt-BR"},
        {{"pt"}, "pt-BR"},
        {{"PT_br"}, "pt-BR"},
        {{"zh-Hant-TW"}, "zh-Hans"},
        {{"zh_CN"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"ja_JP"}, "ja"},
        {{"ar-EG"}, "ar"},
        {{"sv-SE", "fr-CA", "de"}, "fr"},
        {{"sv-SE", "nb"}, "en"},
        {{"C", "POSIX"}, "en"},
        {{""}, "en"},
        {{}, "en"},
        {{"en-GB", "es"}, "en"},
    };
    for (const auto& c : cases) {
        // Joins the tags only to name the failing row in the message.
        std::string shown;
        for (const std::string& tag : c.preferred) {
            shown += tag + " ";
        }
        EXPECT_EQ(ChooseLanguage(c.preferred).code, c.chosen) << shown;
    }
}

TEST(LanguageMatchTest, SteppingGoesRoundEveryLanguageOnce) {
    // The set drops repeats, so its final size proves that no language came up twice, while the
    // last code proves that the round closes at the start.
    std::set<std::string_view> seen;
    std::string_view code = kLanguages.front().code;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        seen.insert(code);
        const std::string_view next = StepLanguage(code, 1).code;
        // Stepping back has to undo each step, the one that wraps from the last language to the
        // first included.
        EXPECT_EQ(StepLanguage(next, -1).code, code);
        code = next;
    }
    EXPECT_EQ(code, kLanguages.front().code);
    EXPECT_EQ(seen.size(), kLanguages.size());
}

}  // namespace
