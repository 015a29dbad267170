// The play screen's fixed layout, shared by the play scene and the level tool so that every
// shipped level is checked against the screen it is played on. Positions are viewport
// fractions (0 ... 1 across the view, y up), so the layout keeps its shape on every phone.
#pragma once

#include <array>

namespace play_screen {

// Portrait phones are checked at the reference aspect 9:16 (width / height).
constexpr float kReferenceAspect = 9.0f / 16.0f;

// The board frames itself: orthographic size = horizontal extent of the slots + 3, at least
// 6.5, centred 0.5 below the middle of the slots.
constexpr float kCameraWidthMargin = 3.0f;
constexpr float kCameraMinSize = 6.5f;
constexpr float kCameraYOffset = 0.5f;

struct ViewportPoint {
    float x;
    float y;
};

// Spawn points in the spawn group's list order. The first group of a level always goes to
// the second point, so that one sits top centre.
constexpr int kSpawnPointCount = 6;
constexpr std::array<ViewportPoint, kSpawnPointCount> kSpawnPoints = {{
    {0.18f, 0.79f},
    {0.50f, 0.79f},
    {0.82f, 0.79f},
    {0.18f, 0.21f},
    {0.50f, 0.21f},
    {0.82f, 0.21f},
}};

// The board (every fixed tile and every solution cell) stays inside this band of the view,
// clear of the spawn areas above and below and of the buttons at the edges.
constexpr float kBoardMinX = 0.04f;
constexpr float kBoardMaxX = 0.96f;
constexpr float kBoardMinY = 0.32f;
constexpr float kBoardMaxY = 0.68f;

// A group's box (its tiles' sprite bounds) must fit this share of the view, so that groups
// on neighbouring spawn points never overlap each other or the board.
constexpr float kGroupMaxWidth = 0.30f;
constexpr float kGroupMaxHeight = 0.20f;

}  // namespace play_screen
