/*
 * Sets a 5 x 5 grid's size and cell template, then calls InitVirtualGrids before and after
 * SetActive(true) and runs one frame; it holds no expectations.
 */
#include "core/grid/grid_controller.h"
#include "engine/camera.h"
#include "flow/camera_controller.h"
#include "scenes/cell_template.h"
#include "support/engine_fixture.h"
class P : public EngineFixture {};
TEST_F(P, A) {
    auto* gridObj = engine::GameObject::Create("GridController");
    auto* grid = gridObj->AddComponent<GridController>();
    grid->GridSize = {5, 5};
    grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
    grid->InitVirtualGrids();
    gridObj->SetActive(true);
    grid->InitVirtualGrids();
    Frames(1);
}
