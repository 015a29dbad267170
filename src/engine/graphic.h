// UI graphics: Image (a sprite or a plain rectangle stretched over the element's rectangle),
// Text (a label), and CanvasGroup (alpha and raycast blocking for a whole subtree).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/shown.h"
#include "engine/sprite.h"
#include "engine/text/fit_policy.h"

namespace engine {

class Graphic : public Component {
public:
    Shown<Rgba> color{Rgba{1, 1, 1, 1}};
    bool raycastTarget = true;

protected:
    explicit Graphic(DrawRole role) : Component(false, role) {}
};

// The component as a UI graphic (an image or a text), or none: by its draw role, no cast.
inline Graphic* AsGraphic(Component& c) {
    const Component::DrawRole role = c.drawRole();
    return role == Component::DrawRole::UIImage || role == Component::DrawRole::UIText
               ? static_cast<Graphic*>(&c)
               : nullptr;
}

class Image : public Graphic {
public:
    Image() : Graphic(DrawRole::UIImage) {}
    Shown<SpritePtr> sprite;  // none: a solid rectangle
    Shown<bool> preserveAspect = false;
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
    Text() : Graphic(DrawRole::UIText) { raycastTarget = false; }
    Shown<std::string> text;
    Shown<float> fontSize = 48.0f;  // canvas units
    Shown<bool> bold = false;
    Shown<TextAnchor> alignment = TextAnchor::MiddleCenter;
    // Keeps the text inside its element's rectangle: smaller, then wrapped, then cut.
    Shown<text::FitPolicy> fit;
};

class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(false) {}
    Shown<float> alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
