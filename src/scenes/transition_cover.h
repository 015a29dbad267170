// The transition cover template: a root canvas drawn above every other canvas, holding one
// full-screen image with the Overlay that TransitionManager drives.
#pragma once

class TransitionManager;

namespace scenes {

inline constexpr int kTransitionSortingOrder = 1000;

TransitionManager* BuildTransitionCover();

}  // namespace scenes
