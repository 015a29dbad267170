// The main menu's scene. The game's title as animated letters, one start button per
// chapter and the option button, all under the menu's controller, over a faint backdrop of
// grid diamonds. The faces follow the theme; the letters and accents use the palette, which
// reads on both themes.
#pragma once

#include "core/level/chapter_table.h"

namespace scenes {

void BuildMainScene();
// The same with the start buttons of `chapters`.
void BuildMainSceneFor(ChapterTable chapters);

}  // namespace scenes
