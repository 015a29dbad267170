// The cell template: what GridController copies for every cell. One cell is a root object
// with four children, each drawing one renderer in the order water, face, outline, hint, so
// the face covers the water and the outline and the hint draw on top of the face.
#pragma once

#include "core/grid/grid_controller.h"
#include "engine/math.h"

namespace scenes {

// The template for cells of `tileSize` (the controller's TileSize: the diamond is
// tileSize.x wide and 1.5 tileSize.y tall). The art is made once and shared by all cells.
GridController::CellTemplate MakeCellTemplate(engine::Vec2 tileSize);

}  // namespace scenes
