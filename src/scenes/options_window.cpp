// The options window template: panel and labels follow the theme like the message boxes; the
// buttons keep their palette faces, which read on both themes. The rows are one table, top
// down; the window pages them when the screen leaves too little height for all.
#include "scenes/options_window.h"

#include <array>
#include <initializer_list>
#include <string>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "engine/system_info.h"
#include "flow/game_settings.h"
#include "flow/option_links.h"
#include "platform/localization/localization.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/switch_button.h"
#include "ui/direction_place.h"
#include "ui/localized_text.h"
#include "ui/option_controller.h"
#include "ui/option_values.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"
#include "ui/windows/paged_window.h"
#include "ui/windows/window_base.h"

namespace scenes {
namespace {

// Builds the options window and wires it into OptionController. BuildOptionsWindow creates the
// canvas and controller, links the options, and then fills the panel from top to bottom: title,
// four switch rows, three wide buttons and the corner close button, storing each control in its
// controller field. Label texts are looked up by key once, while building. The assertion keeps the
// window between the dimming overlay and the message boxes.
static_assert(kOverlaySortingOrder < kOptionsSortingOrder &&
              kOptionsSortingOrder < kMessageSortingOrder);

constexpr engine::Vec2 kPanelSize{900, 1440};
constexpr float kRim = 6;
constexpr float kRowInset = 80;
constexpr float kSwitchHeight = 90;
constexpr float kStepperSize = 96;
constexpr float kButtonStep = 150;
constexpr float kTitleHeight = 110;
constexpr float kHeaderHeight = 220;
constexpr float kPageBarHeight = 130;
constexpr float kBottomMargin = 40;
// The screen keeps at least this much of its height clear above and below the window: the
// banner ad the open window asks for takes about 180 units at the bottom.
constexpr float kScreenMargin = 200;

engine::Text* AddText(const std::string& name, engine::GameObject& parent, const std::string& text,
                      float fontSize, bool bold, engine::Vec2 pos, engine::Vec2 size) {
    // Qualified on purpose: inside this function a plain AddText would find only the local one,
    // whose parameters differ.
    return scenes::AddText(*AddRect(name, parent, pos, size), text, fontSize, bold);
}

// A label that speaks the chosen language and follows the theme.
engine::Text* AddLabel(const std::string& name, engine::GameObject& parent, const char* key,
                       float fontSize, bool bold, engine::Vec2 pos, engine::Vec2 size) {
    engine::Text* text = AddText(name, parent, "", fontSize, bold, pos, size);
    text->gameObject().AddComponent<LocalizedText>()->key = key;
    text->gameObject().AddComponent<TextColor>(true);
    return text;
}

CommonButton* AddStepper(engine::GameObject& row, const std::string& name, float x, bool next) {
    button_factory::Look look =
        next ? button_factory::NextLevelLook() : button_factory::PrevLevelLook();
    look.size = {kStepperSize, kStepperSize};
    auto* button = button_factory::MakeButton<CommonButton>(name, row, look);
    button->rectTransform()->SetAnchoredPosition({x, 0});
    return button;
}

// What a row holds, by kind; each builds into its row object, centred at the row's middle.
struct RowEntry;
using RowBuilder = void (*)(engine::GameObject& row, const RowEntry& entry,
                            OptionController& controller);

struct RowEntry {
    const char* name;
    const char* labelKey;
    RowBuilder build;
    float height;
    // A switch the controller names; other switches join its list with their option.
    engine::Ref<SwitchButton> OptionController::*target = nullptr;
    const option_values::OptionValue* option = nullptr;
    const option_values::LevelValue* level = nullptr;  // a level row (a volume)
};

// A row's label starts at the reading side (the left, or the right in a right-to-left
// language); what it names stands at the far end.
engine::Text* AddRowLabel(engine::GameObject& row, const RowEntry& entry, float width) {
    const float x = -kPanelSize.x / 2 + kRowInset + width / 2;
    engine::Text* label = AddLabel(std::string(entry.name) + "Label", row, entry.labelKey, 52,
                                   false, {x, 0}, {width, entry.height});
    label->alignment = engine::TextAnchor::MiddleLeft;
    PlaceByDirection(label->gameObject(), x, -x);
    return label;
}

void BuildSwitchRow(engine::GameObject& row, const RowEntry& entry, OptionController& controller) {
    AddRowLabel(row, entry, kPanelSize.x - 2 * kRowInset - 2 * kSwitchHeight - 40);
    SwitchButton* button = button_factory::MakeSwitch(entry.name, row, kSwitchHeight);
    const float x = kPanelSize.x / 2 - kRowInset - kSwitchHeight;
    button->rectTransform()->SetAnchoredPosition({x, 0});
    PlaceByDirection(button->gameObject(), x, -x);
    if (entry.target != nullptr) {
        controller.*entry.target = button;
    } else {
        controller.optionSwitches.push_back({entry.option, button});
    }
}

CommonButton* AddLevelStep(engine::GameObject& row, const std::string& name, bool up, float x) {
    button_factory::Look look;
    look.face = button_art::Disc();
    look.faceColor = kQuilloryPalette.skyblue;
    look.icon = button_art::Chevron(up);
    look.size = {kStepperSize, kStepperSize};
    auto* button = button_factory::MakeButton<CommonButton>(name, row, look);
    button->rectTransform()->SetAnchoredPosition({x, 0});
    return button;
}

// Right to left, a group of parts at the row's far end moves whole to the left end, each part
// keeping its place in the group.
void ShiftGroupByDirection(std::initializer_list<engine::Component*> parts, float left,
                           float right) {
    for (engine::Component* part : parts) {
        const float x = part->rectTransform()->anchoredPosition().x;
        PlaceByDirection(part->gameObject(), x, x - (left + right));
    }
}

// A level (a volume): a step down, the level in per cent, a step up.
void BuildLevelRow(engine::GameObject& row, const RowEntry& entry, OptionController& controller) {
    constexpr float kLevelWidth = 160;
    const float upX = kPanelSize.x / 2 - kRowInset - kStepperSize / 2;
    const float levelX = upX - kStepperSize / 2 - kLevelWidth / 2;
    const float downX = levelX - kLevelWidth / 2 - kStepperSize / 2;
    AddRowLabel(row, entry, downX - kStepperSize / 2 - 20 - (-kPanelSize.x / 2 + kRowInset));
    OptionController::OptionLevel level;
    level.level = entry.level;
    CommonButton* down = AddLevelStep(row, std::string(entry.name) + "Down", false, downX);
    CommonButton* up = AddLevelStep(row, std::string(entry.name) + "Up", true, upX);
    level.down = down;
    level.up = up;
    engine::Text* value = AddText(std::string(entry.name) + "Value", row, "", 44, true, {levelX, 0},
                                  {kLevelWidth, entry.height});
    value->gameObject().AddComponent<TextColor>(true);
    level.value = value;
    controller.optionLevels.push_back(level);
    ShiftGroupByDirection({down, value, up}, downX - kStepperSize / 2, upX + kStepperSize / 2);
}

// The language's own name between a previous and a next button.
void BuildLanguageRow(engine::GameObject& row, const RowEntry& entry,
                      OptionController& controller) {
    constexpr float kLabelWidth = 230;
    AddRowLabel(row, entry, kLabelWidth);
    const float right = kPanelSize.x / 2 - kRowInset;
    const float left = -kPanelSize.x / 2 + kRowInset + kLabelWidth + 10;
    CommonButton* prev = AddStepper(row, "LanguagePrevButton", left + kStepperSize / 2, false);
    CommonButton* next = AddStepper(row, "LanguageNextButton", right - kStepperSize / 2, true);
    controller.languagePrevButton = prev;
    controller.languageNextButton = next;
    const float nameWidth = right - left - 2 * kStepperSize - 20;
    engine::Text* name = AddText("LanguageName", row, "", 40, true, {(left + right) / 2, 0},
                                 {nameWidth, entry.height});
    name->gameObject().AddComponent<TextColor>(true);
    controller.languageName = name;
    // Its arrows keep their order right to left: they step round the languages the way they
    // point (as the page bar's do).
    ShiftGroupByDirection({prev, next, name}, left, right);
}

// The version and the licences, in small print: the game's own and the parts it ships with.
void BuildAboutRow(engine::GameObject& row, const RowEntry& entry, OptionController&) {
    engine::Text* text = AddLabel("AboutText", row, entry.labelKey, 30, false, {0, 0},
                                  {kPanelSize.x - 2 * kRowInset, entry.height - 20});
    text->gameObject().GetComponent<LocalizedText>()->places = {engine::SystemInfo::Version()};
}

constexpr float kSwitchRow = 130;
namespace ov = option_values;
const std::array kRows{
    RowEntry{"Language", "Option_Language", &BuildLanguageRow, kSwitchRow},
    RowEntry{"MusicSwitch", "Option_Music", &BuildSwitchRow, kSwitchRow,
             &OptionController::musicButton},
    RowEntry{"MusicVolume", "Option_MusicVolume", &BuildLevelRow, kSwitchRow, nullptr, nullptr,
             &ov::kMusicVolume},
    RowEntry{"AudioSwitch", "Option_Audio", &BuildSwitchRow, kSwitchRow,
             &OptionController::audioButton},
    RowEntry{"AudioVolume", "Option_AudioVolume", &BuildLevelRow, kSwitchRow, nullptr, nullptr,
             &ov::kAudioVolume},
    RowEntry{"HapticSwitch", "Option_Haptic", &BuildSwitchRow, kSwitchRow,
             &OptionController::hapticButton},
    RowEntry{"DarkSwitch", "Option_Dark", &BuildSwitchRow, kSwitchRow,
             &OptionController::darkButton},
    RowEntry{"LargeTextSwitch", "Option_LargeText", &BuildSwitchRow, kSwitchRow, nullptr,
             &ov::kLargeText},
    RowEntry{"ReducedMotionSwitch", "Option_ReducedMotion", &BuildSwitchRow, kSwitchRow, nullptr,
             &ov::kReducedMotion},
    RowEntry{"TileMarksSwitch", "Option_TileMarks", &BuildSwitchRow, kSwitchRow, nullptr,
             &ov::kTileMarks},
    RowEntry{"LeftHandedSwitch", "Option_LeftHanded", &BuildSwitchRow, kSwitchRow, nullptr,
             &ov::kLeftHanded},
    RowEntry{"About", "Option_About", &BuildAboutRow, 120},
};

engine::GameObject* AddPanel(engine::GameObject& root) {
    engine::GameObject* obj = AddWindowFrame("OptionWindow", root, kPanelSize, kRim);
    obj->AddComponent<WindowBase>();
    return obj;
}

engine::GameObject* AddPageBar(engine::GameObject& window, OptionController& controller) {
    engine::GameObject* bar = AddRect("PageBar", window, {0, 0}, {kPanelSize.x, kPageBarHeight});
    const float x = 170;
    controller.pagePrevButton = AddStepper(*bar, "OptionsPagePrevButton", -x, false);
    controller.pageNextButton = AddStepper(*bar, "OptionsPageNextButton", x, true);
    engine::Text* label = AddText("PageLabel", *bar, "", 44, true, {0, 0}, {2 * x - 120, 80});
    label->gameObject().AddComponent<TextColor>(true);
    window.GetComponent<PagedWindow>()->pageLabel = label;
    return bar;
}

}  // namespace

OptionController* BuildOptionsWindow(const GameSettings& settings) {
    engine::Canvas* canvas = AddCanvas("OptionController", kOptionsSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* controller = root.AddComponent<OptionController>();
    controller->feedbackAddress = settings.GetString("FeedbackAddress", kDefaultFeedbackAddress);
    LinkOptions(*controller);

    engine::GameObject* window = AddPanel(root);
    engine::GameObject* title =
        &AddLabel("Title", *window, "Title_Option", 72, true, {0, kPanelSize.y / 2 - kTitleHeight},
                  {TitleWidthBeside(kPanelSize.x), kTitleHeight})
             ->gameObject();
    auto* pages = window->AddComponent<PagedWindow>();
    pages->panelSize = kPanelSize;
    pages->rim = kRim;
    pages->headerHeight = kHeaderHeight;
    pages->bottomMargin = kBottomMargin;
    pages->pageBarHeight = kPageBarHeight;
    pages->screenMargin = kScreenMargin;
    pages->frameArt = [](float aspect) { return button_art::Panel(aspect); };
    for (const RowEntry& entry : kRows) {
        engine::GameObject* row =
            AddRect(std::string(entry.name) + "Row", *window, {0, 0}, {kPanelSize.x, entry.height});
        entry.build(*row, entry, *controller);
        pages->rows.push_back({row, entry.height});
    }
    pages->pageBar = AddPageBar(*window, *controller);

    const auto addButton = [&](const char* name, const char* key, engine::Rgba face) {
        CommonButton* button = AddWideButton(*window, name, "", face, 0);
        if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
            label->gameObject().AddComponent<LocalizedText>()->key = key;
        }
        pages->footer.push_back({&button->gameObject(), kButtonStep});
        return button;
    };
    controller->leaderboardButton =
        addButton("LeaderboardButton", "Option_Leaderboard", kQuilloryPalette.purple);
    controller->feedbackButton =
        addButton("FeedbackButton", "Option_Feedback", kQuilloryPalette.skyblue);
    // Opened from the main menu the window has no exit row, and closes up over its place.
    CommonButton* exit = addButton("ExitButton", "Option_Exit", kQuilloryPalette.red);
    controller->exitButton = exit;
    controller->playOnlyElements = {&exit->gameObject()};

    controller->closeButton = AddCloseButton("CloseButton", *window, kPanelSize);
    pages->header = {title, &controller->closeButton->gameObject()};
    return controller;
}

}  // namespace scenes
