// The overlay controller's object for the splash scene: a root canvas drawn above the play
// screen and below the options window, holding one full-screen dimming image with its Overlay.
// Initialize is left to the start-up sequence.
#pragma once

#include <string>

class Overlay;
class OverlayController;

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

inline constexpr int kOverlaySortingOrder = 800;
// The options window's canvas belongs between these two orders.
inline constexpr int kMessageSortingOrder = 900;
inline constexpr float kDimAlpha = 0.6f;

OverlayController* BuildUiOverlay();
// A full-screen dimming image under `parent`, clear until its Overlay shows it.
Overlay* AddDimOverlay(const std::string& name, engine::GameObject& parent);

}  // namespace scenes
