// The options window template: panel and labels follow the theme like the message boxes; the
// buttons keep their palette faces, which read on both themes.
#include "scenes/options_window.h"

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
#include "ui/option_controller.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"
#include "ui/windows/window_base.h"
#include "ui/windows/window_fit.h"

namespace scenes {
namespace {

static_assert(kOverlaySortingOrder < kOptionsSortingOrder &&
              kOptionsSortingOrder < kMessageSortingOrder);

constexpr engine::Vec2 kPanelSize{900, 1440};
constexpr float kRim = 6;
constexpr float kRowLeft = -kPanelSize.x / 2 + 80;
constexpr float kSwitchHeight = 90;
constexpr float kRowTop = 380;
constexpr float kRowStep = 150;
constexpr float kButtonStep = 160;
// The About row: two lines of small print between the title and the first switch.
constexpr float kTitleHeight = 110;
constexpr float kAboutY = kRowTop + 115;
constexpr float kAboutHeight = 100;

engine::Text* AddText(const std::string& name, engine::GameObject& parent, const std::string& text,
                      float fontSize, bool bold, engine::Vec2 pos, engine::Vec2 size) {
    return scenes::AddText(*AddRect(name, parent, pos, size), text, fontSize, bold);
}

engine::GameObject* AddPanel(engine::GameObject& root) {
    engine::GameObject* obj = AddWindowFrame("OptionWindow", root, kPanelSize, kRim);
    obj->AddComponent<WindowBase>();
    engine::Text* title =
        AddText("Title", *obj, Localization::Get("Title_Option"), 72, true,
                {0, kPanelSize.y / 2 - kTitleHeight},
                {TitleWidthBeside(kPanelSize.x), kTitleHeight});
    title->gameObject().AddComponent<TextColor>(true);
    return obj;
}

SwitchButton* AddSwitchRow(engine::GameObject& window, const std::string& name,
                           const char* labelKey, int row) {
    const float y = kRowTop - row * kRowStep;
    const float labelWidth = kPanelSize.x - 160 - 2 * kSwitchHeight - 40;
    engine::Text* label = AddText(name + "Label", window, Localization::Get(labelKey), 52, false,
                                  {kRowLeft + labelWidth / 2, y}, {labelWidth, kSwitchHeight + 20});
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->gameObject().AddComponent<TextColor>(true);
    SwitchButton* button = button_factory::MakeSwitch(name, window, kSwitchHeight);
    button->rectTransform()->SetAnchoredPosition({kPanelSize.x / 2 - 80 - kSwitchHeight, y});
    return button;
}

// The version and the licences, in small print: the game's own and the parts it ships with.
void AddAboutRow(engine::GameObject& window) {
    std::string about = Localization::Get("Option_About");
    const std::string mark = "[0]";
    if (const auto at = about.find(mark); at != std::string::npos) {
        about.replace(at, mark.size(), engine::SystemInfo::Version());
    }
    engine::Text* text = AddText("AboutText", window, about, 30, false, {0, kAboutY},
                                 {kPanelSize.x - 160, kAboutHeight});
    text->gameObject().AddComponent<TextColor>(true);
}

}  // namespace

OptionController* BuildOptionsWindow(const GameSettings& settings) {
    engine::Canvas* canvas = AddCanvas("OptionController", kOptionsSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* controller = root.AddComponent<OptionController>();
    controller->feedbackAddress = settings.GetString("FeedbackAddress", kDefaultFeedbackAddress);
    LinkOptions(*controller);

    engine::GameObject* window = AddPanel(root);
    controller->musicButton = AddSwitchRow(*window, "MusicSwitch", "Option_Music", 0);
    controller->audioButton = AddSwitchRow(*window, "AudioSwitch", "Option_Audio", 1);
    controller->hapticButton = AddSwitchRow(*window, "HapticSwitch", "Option_Haptic", 2);
    controller->darkButton = AddSwitchRow(*window, "DarkSwitch", "Option_Dark", 3);
    AddAboutRow(*window);

    const float buttonsTop = kRowTop - 4 * kRowStep - 20;
    controller->leaderboardButton =
        AddWideButton(*window, "LeaderboardButton", Localization::Get("Option_Leaderboard"),
                      kQuilloryPalette.purple, buttonsTop);
    controller->feedbackButton =
        AddWideButton(*window, "FeedbackButton", Localization::Get("Option_Feedback"),
                      kQuilloryPalette.skyblue, buttonsTop - kButtonStep);
    CommonButton* exit = AddWideButton(*window, "ExitButton", Localization::Get("Option_Exit"),
                                       kQuilloryPalette.red, buttonsTop - 2 * kButtonStep);
    controller->exitButton = exit;
    controller->playOnlyElements = {&exit->gameObject()};
    // Opened from the main menu the window has no exit row, and closes up over its place.
    auto* fit = window->AddComponent<WindowFit>();
    fit->rows = {{&exit->gameObject(), kButtonStep}};
    fit->panelSize = kPanelSize;
    fit->rim = kRim;
    fit->frameArt = [](float aspect) { return button_art::Panel(aspect); };

    controller->closeButton = AddCloseButton("CloseButton", *window, kPanelSize);
    return controller;
}

}  // namespace scenes
