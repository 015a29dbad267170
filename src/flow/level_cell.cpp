/*
 * Paints one level select cell from a level number, its mark and the theme's colours. A table
 * indexed by the mark decides fading, the badge disc and the icon, and Show applies that row to
 * whichever scene parts are set. Show may be called again on the same cell, since it rewrites
 * every property it manages.
 */
#include "flow/level_cell.h"

#include <string>

#include "engine/game_object.h"
#include "ui/buttons/common_button.h"

namespace {

// What each mark shows, in the order of LevelMark.
struct MarkLooks {
    bool faded;
    bool badge;
    engine::SpritePtr LevelCellLooks::*icon;
};
constexpr MarkLooks kMarkLooks[] = {
    {true, false, &LevelCellLooks::lock},
    {false, false, nullptr},
    {false, true, &LevelCellLooks::check},
    {false, true, &LevelCellLooks::star},
};

}  // namespace

void LevelCell::Show(int32_t shownLevel, LevelMark shownMark, bool isNext,
                     const LevelCellLooks& looks) {
    level = shownLevel;
    mark = shownMark;
    // The mark is used as an index without a range check, so a new LevelMark value needs a row at
    // the same position.
    const MarkLooks& rule = kMarkLooks[static_cast<int>(shownMark)];
    if (engine::Text* text = number.Get()) {
        text->text = std::to_string(shownLevel);
        text->color = looks.base;
    }
    if (engine::Image* image = face.Get()) {
        image->color = looks.fore;
    }
    if (engine::Image* image = badge.Get()) {
        image->gameObject().SetActive(rule.badge || rule.faded);
        // A lock sits bare on the face; the solved marks on a disc of the chapter's colour.
        image->color = rule.badge ? looks.accent : looks.fore.WithAlpha(0);
    }
    if (engine::Image* image = badgeIcon.Get()) {
        // A null member pointer means no icon, which clears a sprite left by an earlier Show.
        image->sprite = rule.icon ? looks.*rule.icon : nullptr;
        image->color = rule.badge ? engine::Rgba{1, 1, 1, 1} : looks.base;
    }
    if (engine::Image* image = ring.Get()) {
        image->gameObject().SetActive(isNext);
        image->color = looks.accent;
    }
    if (CommonButton* b = button.Get()) {
        b->SetLooksActive(!rule.faded);
    }
}
