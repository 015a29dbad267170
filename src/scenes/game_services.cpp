// Game services from the settings, and the leaderboard screen in the theme of the windows.
#include "scenes/game_services.h"

#include <string>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "flow/game_settings.h"
#include "platform/gameservice/play_games_platform.h"
#include "platform/servicescore/services_core.h"
#include "scenes/options_window.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "services/gameservice/game_service_manager.h"
#include "services/gameservice/services_core_starter.h"
#include "ui/buttons/button_factory.h"
#include "ui/leaderboard_screen.h"
#include "ui/option_controller.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"
#include "ui/windows/window_base.h"

namespace scenes {
namespace {

// The leaderboard opens from the options window, so it must draw above it, yet a message box must
// still be able to cover both.
static_assert(kOptionsSortingOrder < kLeaderboardSortingOrder &&
              kLeaderboardSortingOrder < kMessageSortingOrder);

// Wide enough for "Leaderboards" in one line clear of the close button.
constexpr engine::Vec2 kPanelSize{960, 820};
constexpr float kRim = 6;
constexpr int kRows = 5;
// Row centres run 150, 40, -70, -180, -290. With texts 100 high the last one ends at -340, 70
// above the panel's bottom edge at -410, so another row would not fit at this step.
constexpr float kRowTop = 150;
constexpr float kRowStep = 110;

// Entry is Leaderboard or Archievement, and both must take a name followed by an Android and an
// iOS id, in that order. A missing name or id is read as an empty string and the entry is kept, so
// list order and length follow the settings.
template <class Entry>
std::vector<Entry> ReadEntries(const GameSettings& section, const char* key) {
    std::vector<Entry> out;
    for (const GameSettings& item : section.GetList(key)) {
        const GameSettings id = item.GetSection("Id");
        out.push_back(
            {item.GetString("Name", ""), {id.GetString("Android", ""), id.GetString("IOS", "")}});
    }
    return out;
}

// The service shows a board under the game's name with spaces for underscores.
std::string Title(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        if (c == '_') {
            c = ' ';
        }
    }
    return out;
}

// Turns either settings list into what the Play Games platform is configured with. It uses the
// Android id alone, so an entry that has just an iOS id is left out and positions here may differ
// from those in the settings list.
template <class List>
std::vector<ServiceDefinition> Definitions(const List& list) {
    std::vector<ServiceDefinition> out;
    for (const auto& entry : list) {
        if (!entry.Id.Android.empty()) {
            out.push_back({entry.Id.Android, Title(entry.Name)});
        }
    }
    return out;
}

// Adds the object, its alignment and the theme colour on top of the shared text helper. That
// helper has to be called as scenes::AddText, because this function's name hides it in here.
engine::Text* AddText(const std::string& name, engine::GameObject& parent, float fontSize,
                      bool bold, engine::Vec2 pos, engine::Vec2 size, engine::TextAnchor align) {
    engine::GameObject* obj = AddRect(name, parent, pos, size);
    engine::Text* text = scenes::AddText(*obj, "", fontSize, bold);
    text->alignment = align;
    obj->AddComponent<TextColor>(true);
    return text;
}

void BuildLeaderboardScreen() {
    engine::Canvas* canvas = AddCanvas("LeaderboardScreen", kLeaderboardSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<LeaderboardScreen>();

    // Its own dimming, over the options window it opens from (which steps out of sight).
    AddDimOverlay("LeaderboardOverlay", root);

    engine::GameObject* window = AddWindowFrame("LeaderboardWindow", root, kPanelSize, kRim);
    window->AddComponent<WindowBase>();

    screen->titleText =
        AddText("Title", *window, 64, true, {0, kPanelSize.y / 2 - 110},
                {TitleWidthBeside(kPanelSize.x), 110}, engine::TextAnchor::MiddleCenter);
    // Names take the left 40 percent and values the right 60 percent of an 820 wide strip. Names
    // span -410 to -82 and values -82 to 410, so the two meet without overlapping.
    const float left = -kPanelSize.x / 2 + 70;
    const float width = kPanelSize.x - 140;
    for (int i = 0; i < kRows; ++i) {
        const float y = kRowTop - i * kRowStep;
        LeaderboardScreen::Row row;
        row.name =
            AddText("RowName" + std::to_string(i), *window, 50, false, {left + width * 0.2f, y},
                    {width * 0.4f, 100}, engine::TextAnchor::MiddleLeft);
        row.value =
            AddText("RowValue" + std::to_string(i), *window, 50, true, {left + width * 0.7f, y},
                    {width * 0.6f, 100}, engine::TextAnchor::MiddleRight);
        // Rows start hidden, so a row that has received no entry shows no empty text.
        row.name->gameObject().SetActive(false);
        row.value->gameObject().SetActive(false);
        screen->rows.push_back(row);
    }

    CommonButton* close = AddCloseButton("LeaderboardCloseButton", *window, kPanelSize);
    screen->closeButton = close;

    // The options window it opens from steps aside while it shows.
    screen->OnOpened.Add([] {
        // The options window is looked up when the event fires and not captured at build time, so
        // the screen also opens where there is none. The OnClosed listener below undoes this step,
        // and the two must stay a pair.
        if (OptionController* options = OptionController::Instance()) {
            options->HideUnderSheet();
        }
    });
    screen->OnClosed.Add([] {
        if (OptionController* options = OptionController::Instance()) {
            options->ShowFromUnderSheet();
        }
    });
}

}  // namespace

// Keeps entries without an Android id, unlike the lists made by Definitions for the platform.
GameServiceSettings ReadGameServiceSettings(const GameSettings& settings) {
    const GameSettings section = settings.GetSection("GameService");
    GameServiceSettings out;
    out.LeaderboardList = ReadEntries<Leaderboard>(section, "LeaderboardList");
    out.ArchievementList = ReadEntries<Archievement>(section, "ArchievementList");
    return out;
}

// Each setting has a default, so the services still get a full configuration when a key is absent:
// sign-in succeeds after 0.5 seconds and the services core answers after 0.2.
void BuildGameServices(engine::GameObject& managers, const GameSettings& settings) {
    const GameSettings service = settings.GetSection("GameService");
    GameServiceConfig config;
    config.signInFails = service.GetBool("SignInFails", false);
    config.signInSeconds = static_cast<float>(service.GetFloat("SignInSeconds", 0.5));
    config.rejectReports = service.GetBool("RejectReports", false);
    // One reading of the names feeds both sides: the platform gets the filtered Android
    // definitions, the manager the full list with both ids.
    const GameServiceSettings names = ReadGameServiceSettings(settings);
    config.leaderboards = Definitions(names.LeaderboardList);
    config.achievements = Definitions(names.ArchievementList);

    engine::GameObject* platformObj = engine::GameObject::Create("PlayGamesPlatform", &managers);
    // The configuration is moved away here, so nothing below may read it.
    platformObj->AddComponent<PlayGamesPlatform>()->Configure(std::move(config));

    const GameSettings core = settings.GetSection("ServicesCore");
    ServicesCoreConfig coreConfig;
    coreConfig.fails = core.GetBool("Fails", false);
    coreConfig.seconds = static_cast<float>(core.GetFloat("Seconds", 0.2));
    engine::GameObject::Create("ServicesCore", &managers)
        ->AddComponent<ServicesCore>()
        ->Configure(coreConfig);

    engine::GameObject::Create("GameServiceManager", &managers)
        ->AddComponent<GameServiceManager>()
        ->settings = names;

    // The screen takes no parent, so it gets a canvas of its own and not a place under the
    // managers' object like the services around it.
    BuildLeaderboardScreen();
    // On the managers' object too: a start slower than the splash still reports its outcome.
    engine::GameObject::Create("ServicesCoreStarter", &managers)
        ->AddComponent<ServicesCoreStarter>();
}

}  // namespace scenes
