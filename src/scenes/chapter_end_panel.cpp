// The action panel template: a window like the message boxes, its rows fitted to the actions.
#include "scenes/chapter_end_panel.h"

#include <string>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "scenes/game_services.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/text_color.h"
#include "ui/windows/action_panel.h"
#include "ui/windows/window_base.h"
#include "ui/windows/window_fit.h"

namespace scenes {
namespace {

// The panel can open over the leaderboard's layer, and a message box can still cover the panel.
// Changing one of the three orders so that this nesting breaks stops the build.
static_assert(kLeaderboardSortingOrder < kActionPanelSortingOrder &&
              kActionPanelSortingOrder < kMessageSortingOrder);

// Four rows: the other chapter, the other games, a replay, and one more to come.
constexpr int kRows = 4;
constexpr float kRowStep = 160;
constexpr float kRim = 6;
constexpr engine::Vec2 kPanelSize{900, 1110};
constexpr float kTitleHeight = 110;
constexpr float kTitleY = kPanelSize.y / 2 - 110;
constexpr float kCommentHeight = 200;
// Heights count from the window's centre, y up: the title's centre is at 445, the comment's at
// 260, and the first button's top edge falls at 120 whatever the height of a wide button.
constexpr float kCommentY = kTitleY - kTitleHeight / 2 - 30 - kCommentHeight / 2;
constexpr float kFirstRowY = kCommentY - kCommentHeight / 2 - 40 - kWideButton.y / 2;

// The last row's centre lies 480 below the first, so its bottom edge is at -360 less one button
// height. Staying above -515 needs a button lower than 155, and a fifth row cannot pass at this
// step.
static_assert(kFirstRowY - (kRows - 1) * kRowStep - kWideButton.y / 2 > -kPanelSize.y / 2 + 40,
              "the last row keeps a margin above the panel's bottom");

// The text starts empty, and the caller keeps the returned pointer on the panel so the words can
// be set later. TextColor puts it in the theme's hands.
engine::Text* AddWindowText(const std::string& name, engine::GameObject& window, float fontSize,
                            bool bold, float y, engine::Vec2 size) {
    engine::GameObject* obj = AddRect(name, window, {0, y}, size);
    engine::Text* text = AddText(*obj, "", fontSize, bold);
    obj->AddComponent<TextColor>(true);
    return text;
}

}  // namespace

ActionPanel* BuildChapterEndPanel() {
    engine::Canvas* canvas = AddCanvas("ChapterEndPanel", kActionPanelSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* panel = root.AddComponent<ActionPanel>();
    AddDimOverlay("PanelOverlay", root);

    engine::GameObject* window = AddWindowFrame("PanelWindow", root, kPanelSize, kRim);
    window->AddComponent<WindowBase>();
    panel->titleText = AddWindowText("Title", *window, 64, true, kTitleY,
                                     {TitleWidthBeside(kPanelSize.x), kTitleHeight});
    panel->commentText = AddWindowText("Comment", *window, 46, false, kCommentY,
                                       {kPanelSize.x - 100, kCommentHeight});
    auto* fit = window->AddComponent<WindowFit>();
    // Size and rim must match those given to AddWindowFrame above, as the fit works from these
    // copies and not from the frame.
    fit->panelSize = kPanelSize;
    fit->rim = kRim;
    fit->frameArt = [](float aspect) { return button_art::Panel(aspect); };
    for (int i = 0; i < kRows; ++i) {
        CommonButton* button =
            AddWideButton(*window, "ActionButton" + std::to_string(i + 1), "",
                          kQuilloryPalette.skyblue, kFirstRowY - static_cast<float>(i) * kRowStep);
        panel->actionButtons.emplace_back(button);
        // Buttons and fit rows are filled in the same order, so index i means the same button in
        // both lists.
        fit->rows.push_back({&button->gameObject(), kRowStep});
    }
    panel->closeButton = AddCloseButton("PanelCloseButton", *window, kPanelSize);
    return panel;
}

}  // namespace scenes
