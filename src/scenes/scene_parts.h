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

class CommonButton;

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
// Between a window's title and any button: at least 4 % of the screen's short side on every
// phone shape. From 9:16 to 9:21 the canvas is scaled by width, so that is 0.04 x 1080 = 43.2
// canvas units; at 3:4 it is scaled by height and the short side is 0.75 x 1920 units wide,
// so 57.6; and a notch with a home indicator (a sixth of a 3:4 screen's height) shrinks the
// canvas further, to about 68 units. The gap is kept for the worst of them.
inline constexpr float kTitleButtonGap = 80;
// A window's close button: a red disc with a cross, `kCloseSize` wide and `kCloseInset` in
// from the top-right corner of a panel `panelSize` wide and high.
inline constexpr float kCloseSize = 120;
inline constexpr float kCloseInset = 30;
// The width a title centred at the top of a panel `panelWidth` wide may take, clear of the
// close button in its corner by kTitleButtonGap on both sides (it stays centred).
constexpr float TitleWidthBeside(float panelWidth) {
    return panelWidth - 2 * (kCloseInset + kCloseSize + kTitleButtonGap);
}

// A centred label under `parent`, `height` canvas units tall, `y` above the centre.
engine::Text* AddLabel(const std::string& name, engine::GameObject& parent, const std::string& text,
                       float fontSize, float y);

// A wide pill button of a window, `kWideButton` big at anchored (0, `y`), in `face` with the
// white `label` (already localised).
inline constexpr engine::Vec2 kWideButton{640, 130};
CommonButton* AddWideButton(engine::GameObject& parent, const std::string& name,
                            const std::string& label, engine::Rgba face, float y);
// The close button of a window `panelSize` big, named `name`, in its top-right corner.
CommonButton* AddCloseButton(const std::string& name, engine::GameObject& window,
                             engine::Vec2 panelSize);

}  // namespace scenes
