// The main menu's builder. Every field is set inside the build batch, so the controller finds its
// children and the letters their laid-out places when they wake.
#include "scenes/main_scene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "assets/button_art.h"
#include "core/level/chapter_table.h"
#include "core/level/color_type.h"
#include "core/level/text_places.h"
#include "engine/graphic.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"
#include "flow/board_play.h"
#include "flow/daily_calendar.h"
#include "flow/level_manager.h"
#include "flow/level_select.h"
#include "flow/main_controller.h"
#include "flow/title_element.h"
#include "flow/title_group.h"
#include "platform/localization/localization.h"
#include "scenes/daily_calendar_screen.h"
#include "scenes/level_select_screen.h"
#include "scenes/scene_parts.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/start_button.h"
#include "ui/direction_place.h"
#include "ui/localized_text.h"
#include "ui/theme/camera_color.h"
#include "ui/theme/image_color.h"
#include "ui/theme/sprite_color.h"
#include "ui/theme/text_color.h"
#include "ui/theme/theme_manager.h"

namespace scenes {
namespace {

// Builds the main menu. BuildMainScene passes the full chapter table to BuildMainSceneFor, which
// creates the camera, backdrop and title, then collects the start buttons and the option group
// into the list that MainController receives as scaleElements. Button faces and chapter texts
// carry theme components, while letters and badges take a colour from Palette once, at build time.
// The title, kLetterAdvance and kLetterColors are matched by index, so a title of another length
// needs both arrays changed with it.
constexpr const char* kTitle = "Quillory";
constexpr float kTitleY = 440;
constexpr float kLetterSize = 196;
constexpr float kLetterGap = 10;
// Advance widths of the title's letters in ems of the bold face, so the row is evenly spaced
// to the eye rather than by cell.
constexpr std::array<float, 8> kLetterAdvance{0.79f, 0.71f, 0.34f, 0.34f,
                                              0.34f, 0.69f, 0.49f, 0.65f};
constexpr std::array<ColorType, 8> kLetterColors{
    ColorType::Purple, ColorType::Red,  ColorType::Orange,  ColorType::Yellow,
    ColorType::Green,  ColorType::Blue, ColorType::SkyBlue, ColorType::Purple};

constexpr engine::Vec2 kStartSize{640, 180};
constexpr float kSelectSize = 180;
constexpr float kRowGap = 30;
// The start button and its level-select button share a row, centred together.
constexpr float kStartX = -(kSelectSize + kRowGap) / 2;
constexpr float kSelectX = kStartX + kStartSize.x / 2 + kRowGap + kSelectSize / 2;
constexpr float kOptionSize = 150;
// The menu's rows, top down: the chapters take the first ones; the rest are kept for the entries
// that join later (a daily board, an endless run), so those fit on every phone shape without
// moving what is here. The lowest row keeps clear of the option button at the bottom even on
// the shortest canvas (9:16 and 3:4, 1920 units tall).
constexpr std::array<float, 4> kMenuRowY{150, -60, -270, -480};
static_assert(kMenuRowY.back() - kStartSize.y / 2 > -1920.0f / 2 + 230 + kOptionSize / 2 + 40);

// Asks the live ThemeManager first and falls back to the constant palette when there is none, so
// the menu's colours do not depend on one existing. In the fallback, a type without its own case
// gets darkBase.
engine::Rgba Palette(ColorType type) {
    if (ThemeManager* theme = ThemeManager::Instance()) {
        return theme->GetColor(type);
    }
    const ThemePalette& p = kQuilloryPalette;
    switch (type) {
        case ColorType::Purple:
            return p.purple;
        case ColorType::Red:
            return p.red;
        case ColorType::Orange:
            return p.orange;
        case ColorType::Yellow:
            return p.yellow;
        case ColorType::Green:
            return p.green;
        case ColorType::Blue:
            return p.blue;
        case ColorType::SkyBlue:
            return p.skyblue;
        default:
            return p.darkBase;
    }
}

void BuildTitle(engine::GameObject& canvas) {
    engine::GameObject* group = AddRect("TitleGroup", canvas, {0, kTitleY}, {1000, 320});
    group->AddComponent<TitleGroup>();
    // Eight letters have seven gaps: 70 plus 4.35 ems * 196 = 852.6 gives a row of 922.6, which
    // fits the group's 1000. Starting at minus half of that, -461.3, centres the word.
    float width = kLetterGap * (kLetterAdvance.size() - 1);
    for (float advance : kLetterAdvance) {
        width += advance * kLetterSize;
    }
    float x = -width / 2;
    for (size_t i = 0; i < kLetterAdvance.size(); ++i) {
        // x is the letter's left edge, while the rect is placed by its centre. The first letter is
        // 154.84 wide, so its centre is at -383.88 and the next letter starts at -296.46.
        const float w = kLetterAdvance[i] * kLetterSize;
        const std::string letter(1, kTitle[i]);
        // The index keeps names distinct where a letter repeats, as in Title_l3 and Title_l4.
        engine::GameObject* element = AddRect("Title_" + letter + std::to_string(i), *group,
                                              {x + w / 2, 0}, {w, kLetterSize * 1.3f});
        // Neighbours move apart, so the word ripples as it settles.
        element->AddComponent<TitleElement>()->isUpper = i % 2 == 0;
        engine::GameObject* inner = AddRect("Letter", *element, {0, 0}, {w, kLetterSize * 1.3f});
        AddText(*inner, letter, kLetterSize, true)->color = Palette(kLetterColors[i]);
        x += w + kLetterGap;
    }
}

// A wide pill of the menu: a badge with an icon, a name and a caption under keys of the
// language tables, and a figure at the caption's right (empty for none).
struct PillText {
    std::string nameKey, captionKey;
    std::vector<std::string> captionPlaces;
    std::string figure;
};

engine::GameObject* BuildPill(engine::GameObject& canvas, const std::string& objectName, float y,
                              ColorType accent, engine::SpritePtr icon, const PillText& text) {
    engine::GameObject* obj = AddRect(objectName, canvas, {kStartX, y}, kStartSize);
    AddImage(*obj, button_art::Pill(kStartSize.x / kStartSize.y), kLightForeground, true);
    obj->AddComponent<ImageColor>(true);

    const float disc = kStartSize.y - 40;
    const float discX = -kStartSize.x / 2 + 20 + disc / 2;
    engine::GameObject* badge = AddRect("Badge", *obj, {discX, 0}, {disc, disc});
    AddImage(*badge, button_art::Disc(), Palette(accent), false);
    engine::GameObject* mark = AddRect("Icon", *badge, {6, 0}, {disc * 0.45f, disc * 0.45f});
    AddImage(*mark, std::move(icon), {1, 1, 1, 1}, false);

    // The name first: it is the text a start button's UpdateText would change.
    const float textX = discX + disc / 2 + 30;
    const float textW = kStartSize.x / 2 - 40 - textX;
    engine::GameObject* name = AddRect("Name", *obj, {textX + textW / 2, -18}, {textW, 90});
    engine::Text* nameText = AddText(*name, "", 76, true);
    name->AddComponent<LocalizedText>()->key = text.nameKey;
    nameText->alignment = engine::TextAnchor::MiddleLeft;
    name->AddComponent<TextColor>(false);
    // The caption and the progress share a row: each keeps to its own part, so a long
    // translation of either shrinks or is cut instead of running into the other. In a
    // right-to-left language the caption's part comes first from the right, under the name's
    // start. A pill without a figure gives its caption the whole row.
    const float captionW = text.figure.empty() ? textW : textW * 0.55f - 8;
    const float progressW = textW - captionW - 16;
    engine::GameObject* caption =
        AddRect("Caption", *obj, {textX + captionW / 2, 46}, {captionW, 50});
    PlaceByDirection(*caption, textX + captionW / 2, textX + textW - captionW / 2);
    engine::Text* captionText = AddText(*caption, "", 40, false);
    auto* captionLabel = caption->AddComponent<LocalizedText>();
    captionLabel->key = text.captionKey;
    captionLabel->places = text.captionPlaces;
    captionText->alignment = engine::TextAnchor::MiddleLeft;
    caption->AddComponent<TextColor>(false);
    if (!text.figure.empty()) {
        engine::GameObject* figure =
            AddRect("Progress", *obj, {textX + textW - progressW / 2, 46}, {progressW, 50});
        PlaceByDirection(*figure, textX + textW - progressW / 2, textX + progressW / 2);
        engine::Text* figureText = AddText(*figure, text.figure, 40, true);
        figureText->alignment = engine::TextAnchor::MiddleRight;
        figure->AddComponent<TextColor>(false);
    }
    return obj;
}

engine::GameObject* BuildStartButton(engine::GameObject& canvas, const ChapterInfo& chapter,
                                     float y) {
    PillText text{"Chapter_Name_" + std::string(ToString(chapter.type)),
                  "Menu_Chapter",
                  {std::to_string(chapter.number)},
                  ""};
    // Levels solved of the chapter's levels, beside the caption.
    if (const LevelManager* lm = LevelManager::Instance(); lm && lm->LevelCountOf(chapter.number)) {
        text.figure = FillPlaces(Localization::Get("Label_ChapterProgress"),
                                 {std::to_string(lm->SolvedCountOf(chapter.number)),
                                  std::to_string(lm->LevelCountOf(chapter.number))});
    }
    engine::GameObject* obj =
        BuildPill(canvas, chapter.startButton, y, chapter.accent, button_art::Play(), text);
    obj->AddComponent<StartButton>()->Type = chapter.type;
    return obj;
}

// The daily row: today's board, and the calendar of the last days beside it.
void BuildDailyRow(engine::GameObject& canvas, float y,
                   std::vector<engine::Ref<engine::GameObject>>& elements) {
    // The caption is the streak: days in a row solved.
    const BoardPlay* made = BoardPlay::Instance();
    PillText text{
        "Label_Daily", "Label_DailyStreak", {std::to_string(made ? made->Streak() : 0)}, ""};
    engine::GameObject* pill =
        BuildPill(canvas, "DailyButton", y, ColorType::Orange, button_art::Play(), text);
    pill->AddComponent<CommonButton>()->AddListner([] {
        const BoardPlay* made = BoardPlay::Instance();
        if (MainController* main = MainController::Instance(); main && made) {
            main->StartDaily(made->Today());
        }
    });
    elements.push_back(pill);
    engine::GameObject* side =
        AddRect("CalendarButton", canvas, {kSelectX, y}, {kSelectSize, kSelectSize});
    AddImage(*side, button_art::Disc(), kLightForeground, true);
    side->AddComponent<ImageColor>(true);
    side->AddComponent<CommonButton>()->AddListner([] {
        if (DailyCalendar* calendar = DailyCalendar::Instance()) {
            calendar->Open();
        }
    });
    engine::GameObject* icon =
        AddRect("Icon", *side, {0, 0}, {kSelectSize * 0.55f, kSelectSize * 0.55f});
    AddImage(*icon, button_art::LevelGrid(), kLightBackground, false);
    icon->AddComponent<ImageColor>(false);
    elements.push_back(side);
}

engine::GameObject* BuildEndlessRow(engine::GameObject& canvas, float y) {
    // The caption is the run's step: boards solved in it.
    const BoardPlay* made = BoardPlay::Instance();
    PillText text{"Label_Endless",
                  "Label_EndlessStep",
                  {std::to_string(made ? made->EndlessRun().step : 0)},
                  ""};
    engine::GameObject* pill =
        BuildPill(canvas, "EndlessButton", y, ColorType::SkyBlue, button_art::Play(), text);
    pill->AddComponent<CommonButton>()->AddListner([] {
        if (MainController* main = MainController::Instance()) {
            main->StartEndless();
        }
    });
    return pill;
}

engine::GameObject* BuildSelectButton(engine::GameObject& canvas, const ChapterInfo& chapter,
                                      float y) {
    engine::GameObject* obj =
        AddRect(chapter.selectButton, canvas, {kSelectX, y}, {kSelectSize, kSelectSize});
    AddImage(*obj, button_art::Disc(), kLightForeground, true);
    obj->AddComponent<ImageColor>(true);
    const int32_t number = chapter.number;
    obj->AddComponent<CommonButton>()->AddListner([number] {
        if (LevelSelect* select = LevelSelect::Instance()) {
            select->Open(number);
        }
    });
    engine::GameObject* icon =
        AddRect("Icon", *obj, {0, 0}, {kSelectSize * 0.55f, kSelectSize * 0.55f});
    AddImage(*icon, button_art::LevelGrid(), kLightBackground, false);
    icon->AddComponent<ImageColor>(false);
    return obj;
}

engine::GameObject* BuildOptionButton(engine::GameObject& canvas) {
    // The container is what grows and shrinks; the button keeps its own slide.
    engine::GameObject* group =
        AddRect("OptionButtonGroup", canvas, {0, 230}, {kOptionSize, kOptionSize});
    // Anchored to the middle of the bottom edge, so the 230 is measured up from there and not from
    // the canvas centre.
    group->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::GameObject* obj = AddRect("OptionButton", *group, {0, 0}, {kOptionSize, kOptionSize});
    AddImage(*obj, button_art::Disc(), kLightForeground, true);
    obj->AddComponent<ImageColor>(true);
    obj->AddComponent<OptionButton>();
    engine::GameObject* icon =
        AddRect("Icon", *obj, {0, 0}, {kOptionSize * 0.55f, kOptionSize * 0.55f});
    AddImage(*icon, button_art::Gear(), kLightBackground, false);
    icon->AddComponent<ImageColor>(false);
    // The group is returned, not the button, because the group is what goes into scaleElements.
    return group;
}

// A loose scatter of faint grid diamonds in the corners of the world behind the menu.
void BuildBackdrop() {
    struct Spot {
        float x, y, size, alpha;
    };
    constexpr std::array<Spot, 10> kSpots{{{-2.4f, 4.1f, 1.2f, 0.10f},
                                           {-1.5f, 4.7f, 0.7f, 0.07f},
                                           {2.3f, 3.6f, 0.9f, 0.08f},
                                           {2.0f, 4.6f, 0.5f, 0.06f},
                                           {-2.6f, -1.9f, 0.8f, 0.07f},
                                           {2.5f, -2.6f, 1.3f, 0.10f},
                                           {1.7f, -3.4f, 0.6f, 0.06f},
                                           {-2.2f, -3.9f, 1.1f, 0.09f},
                                           {-1.2f, -4.6f, 0.5f, 0.06f},
                                           {2.6f, -4.5f, 0.8f, 0.08f}}};
    engine::GameObject* root = engine::GameObject::Create("MenuBackdrop");
    // The diamonds share this one sprite; their size and faintness come from each object's scale
    // and colour.
    const engine::SpritePtr diamond = engine::MakeDiamond("MenuDiamond", 1, 0.75f, {1, 1, 1, 1});
    for (size_t i = 0; i < kSpots.size(); ++i) {
        const Spot& s = kSpots[i];
        engine::GameObject* obj = engine::GameObject::Create("Diamond" + std::to_string(i), root);
        obj->transform().SetLocalPosition({s.x, s.y, 0});
        obj->transform().SetLocalScale({s.size, s.size, 1});
        auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = diamond;
        renderer->color = kLightForeground.WithAlpha(s.alpha);
        obj->AddComponent<SpriteColor>(true);
    }
}

}  // namespace

void BuildMainScene() {
    BuildMainSceneFor(kChapters);
}

void BuildMainSceneFor(ChapterTable chapters) {
    AddMainCamera()->gameObject().AddComponent<CameraColor>();
    BuildBackdrop();
    engine::Canvas* canvas = AddCanvas("MainCanvas", 0);
    engine::GameObject& root = canvas->gameObject();
    BuildTitle(root);
    // One row a chapter, top down (a start button and its level select), then the options.
    // The rows after the chapters: the daily board and the endless run.
    std::vector<engine::Ref<engine::GameObject>> elements;
    size_t row = 0;
    for (; row < chapters.size() && row < kMenuRowY.size(); ++row) {
        elements.push_back(BuildStartButton(root, chapters[row], kMenuRowY[row]));
        elements.push_back(BuildSelectButton(root, chapters[row], kMenuRowY[row]));
    }
    if (row < kMenuRowY.size()) {
        BuildDailyRow(root, kMenuRowY[row++], elements);
    }
    if (row < kMenuRowY.size()) {
        elements.push_back(BuildEndlessRow(root, kMenuRowY[row++]));
    }
    elements.push_back(BuildOptionButton(root));
    BuildLevelSelect();
    BuildDailyCalendar();

    auto* controller = root.AddComponent<MainController>();
    controller->scaleElements = std::move(elements);
}

}  // namespace scenes
