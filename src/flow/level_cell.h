// LevelCell: one level of the level select: its number on a face, a badge for its mark and a
// ring when it is the level the chapter loads next. Locked cells are drawn faded; their tap
// still answers (it says how to open them).
#pragma once

#include <cstdint>

#include "core/level/level_record.h"
#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"

class CommonButton;

struct LevelCellLooks {
    engine::Rgba base;    // the theme's background: the number on the face
    engine::Rgba fore;    // the theme's foreground: the face
    engine::Rgba accent;  // the chapter's colour: badges and the ring
    engine::SpritePtr lock, check, star;
};

class LevelCell : public engine::Component {
public:
    LevelCell() : engine::Component(false) {}

    // Scene settings.
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::Image> badgeIcon;
    engine::Ref<engine::Image> ring;
    engine::Ref<CommonButton> button;

    void Show(int32_t level, LevelMark mark, bool isNext, const LevelCellLooks& looks);
    int32_t Level() const { return level; }
    LevelMark Mark() const { return mark; }

private:
    int32_t level = 0;
    LevelMark mark = LevelMark::Locked;
};
