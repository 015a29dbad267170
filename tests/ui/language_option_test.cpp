// The language at the start of a run: the run's own (--lang) without storing it, else the stored
// choice, else the system's best match, which is stored so the game stays as the player knows
// it; a stored code that is not shipped is logged and chosen again. Every text then runs in the
// language's direction, at the start and on every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/text/text_settings.h"
#include "engine_io/temp_dir.h"
#include "platform/localization/localization.h"
#include "support/engine_fixture.h"
#include "ui/language_option.h"

namespace {

class LanguageOptionTest : public EngineFixture {};

TEST_F(LanguageOptionTest, TheStartChoosesFromTheRunTheStoreOrTheSystem) {
    const struct {
        const char* what;
        const char* runLanguage;  // null: none
        const char* stored;       // null: nothing stored
        std::vector<std::string> system;
        const char* shown;
        const char* storedAfter;
        bool rightToLeft = false;
    } cases[] = {
        {"first start", nullptr, nullptr, {"pt_PT", "en"}, "pt-BR", "pt-BR"},
        {"first start, no match", nullptr, nullptr, {"sv-SE"}, "en", "en"},
        {"first start, no system list", nullptr, nullptr, {}, "en", "en"},
        {"a stored choice wins over the system", nullptr, "ko", {"de-DE"}, "ko", "ko"},
        {"a stored code not shipped", nullptr, "klingon\n", {"it-IT"}, "it", "it"},
        {"the run's language is not stored", "ja", "ko", {"de-DE"}, "ja", "ko"},
        {"Arabic from the system", nullptr, nullptr, {"ar_EG.UTF-8"}, "ar", "ar", true},
        {"Arabic stored", nullptr, "ar", {"en-US"}, "ar", "ar", true},
        {"Arabic for the run only", "ar", "de", {}, "ar", "de", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine run;
        engine::NullBackend system;
        system.preferredLanguages = c.system;
        run.backend = &system;
        engine::Debug::SetEcho(false);
        const TempDir data;
        engine::PlayerPrefs::Open(data.Path());
        if (c.stored) {
            engine::PlayerPrefs::SetString(language_option::kKey, c.stored);
        }
        if (c.runLanguage) {
            language_option::SetRunLanguage(c.runLanguage);
        }
        engine::Debug::ClearCaptured();
        language_option::ApplyAtStart();
        EXPECT_EQ(Localization::Language(), c.shown);
        EXPECT_EQ(engine::PlayerPrefs::GetString(language_option::kKey, ""), c.storedAfter);
        EXPECT_EQ(engine::text::Settings().RightToLeft(), c.rightToLeft);
        EXPECT_EQ(engine::text::Settings().Language(), c.shown) << "the Han forms follow too";
        if (c.stored && std::string(c.stored) == "klingon\n") {
            EXPECT_TRUE(engine::Debug::Contains("\"klingon?\" is not shipped"));
        }
    }
}

TEST_F(LanguageOptionTest, AChoiceOfAnUnknownCodeStoresNothing) {
    const TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    language_option::Choose("fr");
    language_option::Choose("fr-XX");
    EXPECT_EQ(Localization::Language(), "fr");
    EXPECT_EQ(engine::PlayerPrefs::GetString(language_option::kKey, ""), "fr");
}

TEST_F(LanguageOptionTest, TheTextDirectionFollowsEveryChange) {
    const TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    engine::Debug::SetEcho(false);
    const struct {
        const char* chosen;
        const char* shown;
        bool rightToLeft;
    } steps[] = {
        {"ar", "ar", true},  {"xx", "ar", true},  // an unknown code keeps the direction with the
                                                  // language
        {"ja", "ja", false}, {"AR", "ar", true}, {"en", "en", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen);
        language_option::Choose(step.chosen);
        EXPECT_EQ(Localization::Language(), step.shown);
        EXPECT_EQ(engine::text::Settings().RightToLeft(), step.rightToLeft);
        EXPECT_EQ(engine::text::Settings().Language(), step.shown);
    }
}

}  // namespace
