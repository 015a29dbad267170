// SpriteRenderer: draws a sprite in the world with a colour, on a named sorting layer and at
// a sorting order within it (higher orders draw later, on top).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/shown.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(false, DrawRole::WorldSprite) {}

    // Changes are told through this renderer's object: the render list keeps what did not.
    Shown<SpritePtr> sprite{this};
    Shown<Rgba> color{this, Rgba{1, 1, 1, 1}};
    Shown<int> sortingOrder{this, 0};

    const std::string& sortingLayerName() const { return layerName; }
    void SetSortingLayerName(const std::string& name);
    int SortingLayerIndex() const;

    // World-space box of the sprite's bounds (none-size box at the position without sprite).
    Box bounds() const;

private:
    std::string layerName = "Default";
    mutable int layerIndex = -1;
    mutable int layerRevision = -1;
};

}  // namespace engine
