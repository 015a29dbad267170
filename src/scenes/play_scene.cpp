// The play scene's builder.
#include "scenes/play_scene.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "core/level/screen_zones.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/particle_system.h"
#include "engine/render_settings.h"
#include "engine/shapes.h"
#include "flow/camera_controller.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"
#include "scenes/board_template.h"
#include "scenes/chapter_end_panel.h"
#include "scenes/level_select_screen.h"
#include "scenes/play_widgets.h"
#include "scenes/scene_parts.h"
#include "scenes/spawn_layout.h"
#include "scenes/tutorial_pages.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/hint_count.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/row_button.h"
#include "ui/buttons/share_button.h"
#include "ui/mirrored_layout.h"
#include "ui/theme/camera_color.h"
#include "ui/theme/image_color.h"

namespace scenes {
namespace {

// The bottom row sits in its reserved zone, below the lower spawn band (its groups reach down
// to 11 % of the view).
constexpr float kButtonSize = 140;
constexpr float kRowY = 110;
constexpr float kRowX = 160;
// From one button's centre to the next one's in the middle of the row.
constexpr float kBottomRowStep = 190;
constexpr engine::Vec2 kClearSize{440, 160};
// The clear button shows once the tutorial has gone, in the tutorial's band.
constexpr float kClearY = (screen_zones::kTutorialBand.from + screen_zones::kTutorialBand.to) / 2;
constexpr float kBadgeSize = 64;
static_assert(kRowY + kButtonSize / 2 - kBadgeSize / 3 + kBadgeSize / 2 <=
                  screen_zones::kButtonRow.to,
              "the buttons and the hint badge stay inside the bottom row");

// The bottom row, left to right: where each button sits, as an anchor on the row's width and an
// offset from it in canvas units. The outer buttons keep to the safe area's edges, the middle
// three to its centre.
struct RowSlot {
    std::string_view name;
    float anchorX = 0;
    float x = 0;
};
constexpr RowSlot kRowSlots[] = {
    {"OptionButton", 0, kRowX}, {"RestartButton", 0.5f, -kBottomRowStep},
    {"ShareButton", 0.5f, 0},   {"UndoButton", 0.5f, kBottomRowStep},
    {"HintButton", 1, -kRowX},
};
constexpr float RowCentre(const RowSlot& slot) {
    return slot.anchorX * screen_zones::kCanvasWidth + slot.x;
}
constexpr bool RowKeepsApart() {
    for (size_t i = 1; i < std::size(kRowSlots); ++i) {
        if (RowCentre(kRowSlots[i]) - RowCentre(kRowSlots[i - 1]) < kButtonSize) {
            return false;
        }
    }
    return true;
}
static_assert(RowKeepsApart(), "the bottom row's buttons do not overlap on the narrowest row");

// Every button the builder adds has a row; a name without one would be a builder's slip.
constexpr const RowSlot& SlotOf(std::string_view name) {
    for (const RowSlot& s : kRowSlots) {
        if (s.name == name) {
            return s;
        }
    }
    return kRowSlots[0];
}

static_assert(kClearY - kClearSize.y / 2 >= screen_zones::kTutorialBand.from &&
                  kClearY + kClearSize.y / 2 <= screen_zones::kTutorialBand.to,
              "the clear button stays inside the tutorial's band");

// A round face in the theme's foreground with a white-on-face icon. The button slides inside
// its group, which is what the share and hint controls switch on and off.
template <class B>
B* AddRoundButton(engine::GameObject& canvas, const std::string& name, engine::SpritePtr icon) {
    const RowSlot& slot = SlotOf(name);
    const engine::Vec2 anchor{slot.anchorX, 0};
    const engine::Vec2 pos{slot.x, kRowY};
    const engine::Vec2 size{kButtonSize, kButtonSize};
    engine::GameObject* group = AddRect(name + "Group", canvas, anchor, pos, size);
    engine::GameObject* obj = AddRect(name, *group, {0.5f, 0.5f}, {0, 0}, size);
    AddImage(*obj, button_art::Disc(), kLightForeground, true);
    obj->AddComponent<ImageColor>(true);
    auto* button = obj->AddComponent<B>();
    engine::GameObject* iconObj =
        AddRect("Icon", *obj, {0.5f, 0.5f}, {0, 0}, {kButtonSize * 0.55f, kButtonSize * 0.55f});
    AddImage(*iconObj, std::move(icon), kLightBackground, false);
    iconObj->AddComponent<ImageColor>(false);
    return button;
}

// The badge is a child of the button and not of its group, so it moves along when the button
// slides.
void AddHintBadge(HintButton& hint) {
    // 70 - 64 / 3 is about 48.7, so the badge reaches about 80.7 and sticks out some 10.7 past the
    // top and right of the button's box.
    const float at = kButtonSize / 2 - kBadgeSize / 3;
    engine::GameObject* badge =
        AddRect("HintBadge", hint.gameObject(), {0.5f, 0.5f}, {at, at}, {kBadgeSize, kBadgeSize});
    AddImage(*badge, button_art::Disc(), kQuilloryPalette.red, false);
    engine::GameObject* countObj =
        AddRect("HintCount", *badge, {0.5f, 0.5f}, {0, 0}, {kBadgeSize, kBadgeSize});
    auto* label = countObj->AddComponent<engine::Text>();
    label->fontSize = 40;
    label->bold = true;
    label->color = {1, 1, 1, 1};
    // HintCount sits on the same object as the Text, which is given its style here but no string.
    countObj->AddComponent<HintCount>();
}

// Unlike the round buttons, this one hangs directly on the canvas with no group around it. Its
// green face and white icon carry no theme component, so they look the same in both themes.
void AddClearButton(engine::GameObject& canvas) {
    engine::GameObject* obj = AddRect("ClearButton", canvas, {0.5f, 0}, {0, kClearY}, kClearSize);
    AddImage(*obj, button_art::Pill(kClearSize.x / kClearSize.y), kQuilloryPalette.green, true);
    obj->AddComponent<ClearButton>();
    engine::GameObject* icon =
        AddRect("Icon", *obj, {0.5f, 0.5f}, {0, 0}, {kClearSize.y * 0.55f, kClearSize.y * 0.55f});
    AddImage(*icon, button_art::ArrowRight(), {1, 1, 1, 1}, false);
}

// The burst is a child of the camera, so it stays in the middle of the view when the camera moves.
// The caller passes the returned system to PlayController.
engine::ParticleSystem* AddClearParticle(engine::GameObject& camera) {
    engine::GameObject* obj = engine::GameObject::Create("ClearParticle", &camera);
    // The camera sits at z = -10; the burst belongs on the board's plane.
    obj->transform().SetLocalPosition({0, 0, 10});
    auto* particle = obj->AddComponent<engine::ParticleSystem>();
    particle->sprite = engine::MakeCircle("ClearSpark", 1, {1, 1, 1, 1}, 16);
    const ThemePalette& p = kQuilloryPalette;
    particle->colors = {p.red, p.orange, p.yellow, p.green, p.blue, p.purple};
    particle->count = 48;
    particle->sortingLayer = "Finger";
    return particle;
}

}  // namespace

void BuildPlayScene() {
    engine::Engine* e = engine::Engine::Current();
    e->Render().SetSortingLayers(
        std::vector<std::string>(std::begin(kGameSortingLayers), std::end(kGameSortingLayers)));
    // The board under a carried group (cells, resting tiles, hint markers) is its still part.
    e->Render().SetStillLayersBelow(kCarriedLayer);

    engine::Camera* cam = AddMainCamera();
    cam->gameObject().AddComponent<CameraController>();
    cam->gameObject().AddComponent<CameraColor>();
    engine::ParticleSystem* particle = AddClearParticle(cam->gameObject());

    engine::GameObject* playObj = engine::GameObject::Create("PlayController");
    engine::GameObject* canvasObj = engine::GameObject::Create("PlayCanvas", playObj, true);
    canvasObj->rectTransform()->Stretch();
    canvasObj->AddComponent<engine::Canvas>();
    BuildSpawnLayout(*canvasObj);
    BuildPlayWidgets(*canvasObj);

    auto* option = AddRoundButton<OptionButton>(*canvasObj, "OptionButton", button_art::Gear());
    auto* restart =
        AddRoundButton<RestartButton>(*canvasObj, "RestartButton", button_art::Restart());
    AddRoundButton<ShareButton>(*canvasObj, "ShareButton", button_art::Share());
    auto* undo = AddRoundButton<UndoButton>(*canvasObj, "UndoButton", button_art::Undo());
    auto* hint = AddRoundButton<HintButton>(*canvasObj, "HintButton", button_art::Bulb());
    AddHintBadge(*hint);
    // A left hand finds the hint where the right hand finds it, undo beside it, and the options
    // opposite: the row turns about the share button in its middle.
    auto* hand = canvasObj->AddComponent<MirroredLayout>();
    for (engine::Component* button :
         {static_cast<engine::Component*>(option), static_cast<engine::Component*>(restart),
          static_cast<engine::Component*>(undo), static_cast<engine::Component*>(hint)}) {
        hand->mirrored.emplace_back(button->gameObject().parent());
    }
    hint->SetHintSource([] { return LevelManager::Instance(); });
    AddClearButton(*canvasObj);
    BuildTutorialPages(*canvasObj);
    BuildChapterEndPanel();
    BuildLevelSelect();

    auto* play = playObj->AddComponent<PlayController>();
    play->clearParticle = particle;
    play->boardTemplate = [art = MakeBoardArt()] { return MakeBoard(art); };
}

}  // namespace scenes
