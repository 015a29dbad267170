// HintCount: one label write.
#include "ui/buttons/hint_count.h"

#include <string>

#include "engine/game_object.h"
#include "engine/graphic.h"

void HintCount::UpdateCount(int32_t count) {
    // An object without a text label is left as it is; the count is not kept for later.
    if (engine::Text* label = GetComponent<engine::Text>()) {
        label->text = std::to_string(count);
    }
}
