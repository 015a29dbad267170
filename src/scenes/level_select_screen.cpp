// The level select's builder. Cells are built by the controller when it opens a chapter,
// through the template below; everything else is built here once.
#include "scenes/level_select_screen.h"

#include "assets/button_art.h"
#include "engine/shapes.h"
#include "flow/level_cell.h"
#include "flow/level_select.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"

namespace scenes {
namespace {

// The level select must stay under the overlay's layer, so raising its order too far stops the
// build. The daily calendar uses the same order and is covered by this check too.
static_assert(kLevelSelectSortingOrder < kOverlaySortingOrder);

constexpr float kHeaderHeight = 260;
// Tall enough that a row cut by the grid's lower edge stays on screen under it.
constexpr float kFooterHeight = 220;
constexpr float kBackSize = 150;
constexpr float kBadgeSize = 66;
// A fixed side that does not follow the grid's cell size, so it has to be changed along with it.
constexpr float kRingSide = 206;

}  // namespace

// The backdrop is the first child, before whatever the caller adds to the returned screen. It
// takes touches, so a tap between the cells does not fall through to the menu. ImageColor replaces
// the light colour given here when the theme differs.
engine::GameObject* AddThemedScreen(const char* name, engine::GameObject& root) {
    engine::GameObject* screen = engine::GameObject::CreateUI(name, &root);
    screen->rectTransform()->Stretch();
    engine::GameObject* backdrop = engine::GameObject::CreateUI("Backdrop", screen);
    backdrop->rectTransform()->FillScreen();
    AddImage(*backdrop, nullptr, kLightBackground, true);
    backdrop->AddComponent<ImageColor>(false);
    return screen;
}

// A full-width band of the theme's background at the top or bottom edge.
engine::GameObject* AddEdgeBand(const char* name, engine::GameObject& parent, float edgeY,
                                float height) {
    engine::GameObject* band = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rect = band->rectTransform();
    // Anchors and pivot share edgeY, so 1 hangs the band down from the top edge and 0 stands it on
    // the bottom one. The zero width in sizeDelta adds nothing to the stretch between the side
    // anchors.
    rect->SetAnchors({0, edgeY}, {1, edgeY});
    rect->pivot = {0.5f, edgeY};
    rect->sizeDelta = engine::Vec2{0, height};
    rect->SetAnchoredPosition({0, 0});
    AddImage(*band, nullptr, kLightBackground, true);  // it takes the touches over cut rows
    band->AddComponent<ImageColor>(false);
    return band;
}

// The caller attaches the listener, so the level select and the calendar each close themselves
// with the same button.
CommonButton* AddBackButton(const char* name, engine::GameObject& header) {
    button_factory::Look back;
    back.face = button_art::Disc();
    back.faceColor = kLightForeground;
    back.icon = button_art::Chevron(false);
    back.iconColor = kLightBackground;
    back.size = {kBackSize, kBackSize};
    back.iconFraction = 0.5f;
    auto* close = button_factory::MakeButton<CommonButton>(name, header, back);
    close->gameObject().AddComponent<ImageColor>(true);
    // The chevron follows the background colour while its disc follows the foreground, so the two
    // keep their contrast in either theme.
    if (engine::GameObject* icon = close->gameObject().Find("Icon")) {
        icon->AddComponent<ImageColor>(false);
    }
    close->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The centre sits 50 + 75 = 125 from the header's left edge, which leaves a margin of 50
    // beside the disc. The -10 matches the titles' offset and keeps both on one line.
    close->rectTransform()->SetAnchoredPosition({50 + kBackSize / 2, -10});
    return close;
}

// Makes an unfilled cell anchored to the top centre of its parent with no offset. Whoever asks for
// it must place it and set its number, ring and badge. The ring, badge and icon do not take
// touches, so a tap on them goes to the face that carries the button.
LevelCell* MakeLevelCell(engine::GameObject& content, const LevelGrid& grid) {
    const engine::Vec2 size{grid.cell, grid.cell};
    engine::GameObject* obj = AddRect("LevelCell", content, {0.5f, 1}, {0, 0}, size);
    auto* cell = obj->AddComponent<LevelCell>();
    cell->face = AddImage(*obj, button_art::Panel(1), kLightForeground, true);
    cell->button = obj->AddComponent<CommonButton>();

    engine::GameObject* ring = AddRect("Ring", *obj, {0, 0}, {kRingSide, kRingSide});
    cell->ring = AddImage(
        *ring, engine::MakeRoundedRectOutline("LevelRing", 1, 1, 0.12f, 0.06f, {1, 1, 1, 1}),
        {1, 1, 1, 1}, false);

    engine::GameObject* number = AddRect("Number", *obj, {0, -4}, {grid.cell, 90});
    cell->number = AddText(*number, "", 66, true);

    // Lets the badge stick out: its centre plus half its size, 33, comes to half the cell plus 8,
    // so it passes the top and right edges by 8.
    const float corner = grid.cell / 2 - kBadgeSize / 2 + 8;
    engine::GameObject* badge = AddRect("Badge", *obj, {corner, corner}, {kBadgeSize, kBadgeSize});
    cell->badge = AddImage(*badge, button_art::Disc(), {1, 1, 1, 1}, false);
    engine::GameObject* icon = AddRect("Icon", *badge, {0, 0}, {kBadgeSize, kBadgeSize});
    cell->badgeIcon = AddImage(*icon, nullptr, {1, 1, 1, 1}, false);
    return cell;
}

LevelSelect* BuildLevelSelect() {
    engine::Canvas* canvas = AddCanvas("LevelSelect", kLevelSelectSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* select = root.AddComponent<LevelSelect>();

    engine::GameObject* screen = AddThemedScreen("LevelSelectScreen", root);
    select->screen = screen;

    engine::GameObject* viewport = engine::GameObject::CreateUI("LevelGrid", screen);
    engine::RectTransform* view = viewport->rectTransform();
    view->Stretch();
    // The viewport gives up the height of both bands and moves by (220 - 260) / 2 = -20 to sit
    // between them. On a 1920 canvas it is 1440 high, from 700 to -740.
    view->sizeDelta = engine::Vec2{0, -(kHeaderHeight + kFooterHeight)};
    view->SetAnchoredPosition({0, (kFooterHeight - kHeaderHeight) / 2});
    select->viewport = viewport;
    engine::GameObject* content = engine::GameObject::CreateUI("Content", viewport);
    engine::RectTransform* rect = content->rectTransform();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge, a change of height extends the content downwards and the
    // first row stays where it is.
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = engine::Vec2{static_cast<float>(select->grid.columns) * select->grid.pitch,
                                   select->grid.pitch};
    select->content = content;
    const LevelGrid grid = select->grid;
    // The template holds its own copy of the grid, so a later change to select->grid would not
    // reach the cells it makes.
    select->makeCell = [grid](engine::GameObject& parent) { return MakeLevelCell(parent, grid); };

    // The bands are added after the viewport so that they lie over rows that stick out past its
    // edges.
    engine::GameObject* header = AddEdgeBand("Header", *screen, 1, kHeaderHeight);
    engine::GameObject* title = AddRect("Title", *header, {0, -10}, {600, 120});
    select->title = AddText(*title, "", 88, true);
    title->AddComponent<TextColor>(true);

    CommonButton* close = AddBackButton("LevelSelectBack", *header);
    close->AddListner(engine::Bound(select, [](LevelSelect& s) { s.Close(); }));

    engine::GameObject* footer = AddEdgeBand("Footer", *screen, 0, kFooterHeight);
    engine::GameObject* solved = AddRect("Progress", *footer, {0, 10}, {900, 90});
    select->progress = AddText(*solved, "", 60, false);
    solved->AddComponent<TextColor>(true);
    return select;
}

}  // namespace scenes
