// UI graphics: Image (a sprite or a plain rectangle stretched over the element's rectangle),
// Text (a label), and CanvasGroup (alpha and raycast blocking for a whole subtree).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {

class Graphic : public Component {
public:
    Graphic() : Component(false) {}
    Rgba color{1, 1, 1, 1};
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    SpritePtr sprite;  // none: a solid rectangle
    bool preserveAspect = false;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 48;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(false) {}
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
