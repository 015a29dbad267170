// The puzzle core hears nothing from above and calls nothing above: these links hand a grid,
// a tile and a board the sources they take (theme, camera, spawn points, touch gate) and
// answer the board's signals with the play screen's sound, haptics and flow. Each source and
// each answer looks its manager up when it runs, so a manager made later, or missing, is
// found or skipped exactly when it would be asked for.
#pragma once

class BoardBase;
class GridController;
class TileBase;

// The cells follow the theme manager; the trim follows the camera controller's view.
void LinkGrid(GridController& grid);
// The tile follows the theme manager.
void LinkTile(TileBase& tile);
// The board frames the camera controller's view, places groups at the play controller's
// spawn points and takes touches only while the play controller's touch gate allows them. Its
// signals:
//   OnPicked  -> "Pick" sound, MATCH haptic
//   OnDropped -> "Drop" sound, MATCH haptic
//   OnSolved  -> PlayController::ClearEvent(tiles), then "Success" sound, SLIDE haptic
void LinkBoard(BoardBase& board);
