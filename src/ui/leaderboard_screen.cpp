// LeaderboardScreen: follows the service's screen and fills its rows from the service.
#include "ui/leaderboard_screen.h"

#include <cmath>

#include "core/level/text_places.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "platform/gameservice/play_games_platform.h"
#include "platform/localization/localization.h"

void LeaderboardScreen::Initialize() {
    frame.Take(*this);
    if (CommonButton* close = closeButton.Get()) {
        close->AddListner(engine::Bound(this, [](LeaderboardScreen& s) { s.Close(); }));
    }
}

void LeaderboardScreen::Awake() {
    // Lives for the run like the other windows; nothing needs to look it up to keep it.
    engine::DontDestroyOnLoad(&gameObject());
    Initialize();
}

void LeaderboardScreen::Start() {
    // Without a platform there is nothing to follow, and openedToken stays 0.
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        openedToken = platform->OnScreenOpened.Add(
            this, [](LeaderboardScreen& s, const std::string& screen) { s.Open(screen); });
    }
}

void LeaderboardScreen::OnDestroy() {
    // The instance is looked up again instead of kept, since the platform may be gone by now.
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        platform->OnScreenOpened.Remove(openedToken);
    }
}

void LeaderboardScreen::Open(const std::string& screen) {
    // The rows are filled before the frame opens, so it never opens on the previous screen's
    // entries. Opening while already open refills them and raises OnOpened again.
    Fill(screen);
    isOpened = true;
    back.Set(engine::back_priority::kServiceScreen, [this] {
        Close();
        return true;
    });
    frame.Open();
    OnOpened.Invoke();
}

void LeaderboardScreen::Close() {
    // The close button and Back both end here. The flag is cleared before the service and the
    // listeners are told, so a Close they call in turn does nothing, and OnClosed is raised once
    // per closing.
    if (!isOpened) {
        return;
    }
    isOpened = false;
    back.Reset();
    frame.Close(nullptr);
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        platform->CloseScreen();
    }
    OnClosed.Invoke();
}

void LeaderboardScreen::SetRow(size_t index, const std::string& name, const std::string& value) {
    // Entries beyond the rows the scene provides are dropped: with 5 rows, the sixth entry has
    // index 5 and is not shown.
    if (index >= rows.size()) {
        return;
    }
    if (engine::Text* text = rows[index].name.Get()) {
        text->text = name;
        text->gameObject().SetActive(true);
    }
    if (engine::Text* text = rows[index].value.Get()) {
        text->text = value;
        text->gameObject().SetActive(true);
    }
}

void LeaderboardScreen::Fill(const std::string& screen) {
    // Every row is switched off first and SetRow switches on those it fills, so a shorter list
    // leaves nothing of a longer one behind. Without a platform the list stays empty.
    for (const Row& row : rows) {
        for (const auto& ref : {row.name, row.value}) {
            if (engine::Text* text = ref.Get()) {
                text->gameObject().SetActive(false);
            }
        }
    }
    const PlayGamesPlatform* platform = PlayGamesPlatform::Instance();
    if (!platform) {
        return;
    }
    const GameServiceConfig& config = platform->Config();
    // Any other name is taken as leaderboards: either the name for all of them or the id of a
    // single one.
    const bool achievements = screen == PlayGamesPlatform::kAchievementsScreen;
    if (engine::Text* title = titleText.Get()) {
        title->text =
            Localization::Get(achievements ? "Service_Achievements" : "Service_Leaderboards");
    }
    size_t index = 0;
    if (achievements) {
        for (const ServiceDefinition& def : config.achievements) {
            // An achievement the store has no entry for counts as 0 percent.
            auto it = platform->Store().Achievements().find(def.id);
            const double percent =
                it == platform->Store().Achievements().end() ? 0 : it->second.percent;
            // Rounding down keeps an unfinished achievement from reading as 100: 99.7 shows 99,
            // and from 100 on the unlocked text replaces the number.
            SetRow(index++, def.title,
                   percent >= 100
                       ? Localization::Get("Service_Unlocked")
                       : FillPlaces(Localization::Get("Service_Percent"),
                                    {std::to_string(static_cast<int>(std::floor(percent)))}));
        }
        return;
    }
    for (const ServiceDefinition& def : config.leaderboards) {
        // Skipped definitions do not advance `index`, so a single leaderboard lands in the top row
        // wherever it stands in the config. An id that matches none leaves the list empty.
        if (screen != PlayGamesPlatform::kLeaderboardsScreen && screen != def.id) {
            continue;
        }
        // Asked separately so that a board without a score gets its own text instead of a level
        // number.
        const bool played = platform->Store().HasScore(def.id);
        SetRow(index++, def.title,
               played ? FillPlaces(Localization::Get("Service_Level"),
                                   {std::to_string(platform->Store().Best(def.id))})
                      : Localization::Get("Service_NotPlayed"));
    }
}
