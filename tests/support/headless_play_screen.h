// The headless play screen a board is built on, laid out as the play scene lays it: the game's
// sorting layers, the main camera with its controller, the run-wide managers the board asks
// for (a missing one would be looked up through the whole scene on every call), the diamond
// grid with its cells switched on, and the play controller over a canvas with the spawn
// points. Shared by the board tests, the level fuzz target and the board benchmarks, which
// each add the rest they need.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/theme_palette.h"
#include "core/grid/grid_controller.h"
#include "core/level/grid_coord.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_settings.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/play_controller.h"
#include "flow/puzzle_links.h"
#include "scenes/board_template.h"
#include "scenes/cell_template.h"
#include "scenes/scene_parts.h"
#include "scenes/spawn_layout.h"
#include "ui/option_manager.h"
#include "ui/theme/theme_manager.h"

struct HeadlessPlayScreenSetup {
    // Called inside the build with the managers' object, after the theme and option managers
    // and before the game manager, for the managers a caller wants besides (sound, haptics).
    std::function<void(engine::GameObject& managers)> addManagers;
    // Half the grid's columns and rows, when not the controller's own.
    std::optional<GridCoord> gridSize;
};

struct HeadlessPlayScreen {
    GridController* grid = nullptr;
    PlayController* play = nullptr;
    std::shared_ptr<const scenes::BoardArt> art;  // what scenes::MakeBoard copies
};

// Builds the screen into `engine`'s scene in one build; the grid's cells exist on return.
inline HeadlessPlayScreen BuildHeadlessPlayScreen(engine::Engine& engine,
                                                  const HeadlessPlayScreenSetup& setup = {}) {
    engine.Render().SetSortingLayers(std::vector<std::string>(
        std::begin(scenes::kGameSortingLayers), std::end(scenes::kGameSortingLayers)));
    engine.Render().SetStillLayersBelow(scenes::kCarriedLayer);
    HeadlessPlayScreen screen;
    engine.BeginBuild();
    scenes::AddMainCamera()->gameObject().AddComponent<CameraController>();

    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine::GameObject::Create("ThemeManager", managers)
        ->AddComponent<ThemeManager>()
        ->ApplyPalette(kQuilloryPalette);
    engine::GameObject::Create("OptionManager", managers)->AddComponent<OptionManager>();
    if (setup.addManagers) {
        setup.addManagers(*managers);
    }
    engine::GameObject::Create("GameManager", managers)->AddComponent<GameManager>();

    engine::GameObject* gridObj = engine::GameObject::Create("GridController");
    screen.grid = gridObj->AddComponent<GridController>();
    LinkGrid(*screen.grid);
    if (setup.gridSize) {
        screen.grid->GridSize = *setup.gridSize;
    }
    screen.grid->SetCellTemplate(scenes::MakeCellTemplate(screen.grid->TileSize));

    engine::GameObject* playObj = engine::GameObject::Create("PlayController");
    engine::GameObject* canvasObj = engine::GameObject::Create("PlayCanvas", playObj, true);
    canvasObj->rectTransform()->Stretch();
    canvasObj->AddComponent<engine::Canvas>();
    scenes::BuildSpawnLayout(*canvasObj);
    screen.play = playObj->AddComponent<PlayController>();
    engine.EndBuild();

    screen.grid->InitVirtualGrids();
    gridObj->SetActive(true);
    screen.art = scenes::MakeBoardArt();
    return screen;
}
