// Play widgets: the navigator panel with its two buttons and the level label.
#include "scenes/play_widgets.h"

#include <string>

#include "assets/button_art.h"
#include "core/level/screen_zones.h"
#include "engine/graphic.h"
#include "flow/level_info_text.h"
#include "flow/level_navigator.h"
#include "flow/level_select.h"
#include "scenes/scene_parts.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{1080, 250};
constexpr float kButtonSize = 150;
constexpr float kButtonX = 330;
constexpr engine::Vec2 kLabelSize{400, 160};
// The buttons and the label sit at the panel's middle, inside the level row's reserved zone.
static_assert(kPanelSize.y / 2 + kButtonSize / 2 <= screen_zones::kLevelRow.to &&
                  kPanelSize.y / 2 + kLabelSize.y / 2 <= screen_zones::kLevelRow.to,
              "the level row stays inside its zone");

CommonButton* AddNavButton(engine::GameObject& panel, const std::string& name, float x,
                           bool right) {
    engine::GameObject* obj = AddRect(name, panel, {x, 0}, {kButtonSize, kButtonSize});
    auto* face = obj->AddComponent<engine::Image>();
    face->sprite = button_art::Disc();
    face->color = kLightForeground;
    // The disc takes the foreground colour (true) and the chevron the background colour (false).
    // The flags must stay opposite, or the chevron would vanish into the disc.
    obj->AddComponent<ImageColor>(true);
    auto* button = obj->AddComponent<CommonButton>();
    // The chevron is half the button's size, 75 units, and sits 4 units off centre towards the
    // button's own side.
    engine::GameObject* icon =
        AddRect("Icon", *obj, {right ? 4.0f : -4.0f, 0}, {kButtonSize * 0.5f, kButtonSize * 0.5f});
    auto* image = icon->AddComponent<engine::Image>();
    image->sprite = button_art::Chevron(right);
    image->color = kLightBackground;
    // The icon covers the middle of the disc, so it must not catch the click meant for the
    // button's object below it.
    image->raycastTarget = false;
    icon->AddComponent<ImageColor>(false);
    return button;
}

}  // namespace

PlayWidgets BuildPlayWidgets(engine::GameObject& canvas) {
    engine::GameObject* panel = engine::GameObject::CreateUI("LevelNavigator", &canvas);
    engine::RectTransform* rect = panel->rectTransform();
    // Anchored and pivoted on the top edge: (0, 0) is flush with the top of the screen, and
    // twice the height above it is out of view.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = kPanelSize;
    rect->SetAnchoredPosition({0, 0});

    auto* navigator = panel->AddComponent<LevelNavigator>();
    navigator->prevButton = AddNavButton(*panel, "PrevLevelButton", -kButtonX, false);
    navigator->nextButton = AddNavButton(*panel, "NextLevelButton", kButtonX, true);

    engine::GameObject* label = AddRect("LevelInfoText", *panel, {0, 0}, kLabelSize);
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 110;
    text->bold = true;
    text->color = kLightForeground;
    label->AddComponent<TextColor>(true);
    // The number opens the chapter's level select: the label itself takes the tap.
    text->raycastTarget = true;
    label->AddComponent<CommonButton>()->AddListner([] {
        if (LevelSelect* select = LevelSelect::Instance()) {
            select->OpenSelectedChapter();
        }
    });
    auto* levelText = label->AddComponent<LevelInfoText>();
    return {navigator, levelText};
}

}  // namespace scenes
