// Where each text of the shown UI lands, laid out as the drawer does: a list of every text
// whose drawn box leaves its panel (the nearest element above it with an image) or the
// screen, or overlaps another text of the same panel. Headless: no pixels are drawn.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

std::vector<std::string> TextsOutOfBounds(engine::Engine& engine);
