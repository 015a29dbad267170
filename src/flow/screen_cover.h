// The transition cover as the flow's controllers use it. Each call fades the cover in
// (ShowCover) or out (HideCover) and then runs `then`, on the next update at the earliest, as
// the cover always does. A screen built without the cover runs `then` on the next update all
// the same (dropped with `owner`'s object), so no caller keeps a branch of its own for it.
#pragma once

#include <functional>

namespace engine {
class Component;
}

void ShowCover(engine::Component& owner, bool init, std::function<void()> then);
void HideCover(engine::Component& owner, bool init, std::function<void()> then);
