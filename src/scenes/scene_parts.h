// Small builders shared by the scene builders: the main camera, a screen canvas, UI
// rectangles, images, texts, a window frame and a label.
// Called inside a build batch, so every field is set before any component's Awake.
#pragma once

#include <string>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/math.h"

namespace scenes {

// The background colour of the light theme, used until the theme sets the camera's colour.
inline constexpr engine::Rgba kLightBackground{0.96f, 0.95f, 0.92f, 1};
inline constexpr engine::Rgba kLightForeground{0.16f, 0.17f, 0.22f, 1};

engine::Camera* AddMainCamera();
// A root object with a canvas drawn in `sortingOrder`.
engine::Canvas* AddCanvas(const std::string& name, int sortingOrder);
// A UI rectangle named `name` under `parent`, `size` canvas units, at anchored `pos`.
engine::GameObject* AddRect(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                            engine::Vec2 size);
// The same anchored at point `anchor` of the parent (both anchors there).
engine::GameObject* AddRect(const std::string& name, engine::GameObject& parent,
                            engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
// An image on `obj` showing `sprite` in `color`; `raycast` lets it catch clicks.
engine::Image* AddImage(engine::GameObject& obj, engine::SpritePtr sprite, engine::Rgba color,
                        bool raycast);
// A text on `obj` in the light theme's foreground until the theme colours it.
engine::Text* AddText(engine::GameObject& obj, const std::string& text, float fontSize, bool bold);
// A pop-up window's frame under `parent`: a rim in the foreground colour around a "Panel" in
// the base colour, both following the theme, `panelSize` inside a rim of `rim`, collapsed
// (scale 0) until the window opens.
engine::GameObject* AddWindowFrame(const std::string& name, engine::GameObject& parent,
                                   engine::Vec2 panelSize, float rim);
// A centred label under `parent`, `height` canvas units tall, `y` above the centre.
engine::Text* AddLabel(const std::string& name, engine::GameObject& parent, const std::string& text,
                       float fontSize, float y);

}  // namespace scenes
