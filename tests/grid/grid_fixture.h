// A headless play screen for the grid tests: theme manager with the game's palette (light
// theme), a main camera carrying the camera controller, and a small grid made from the real
// cell template. Each test starts from empty preferences.
#pragma once

#include <cmath>
#include <vector>

#include "assets/theme_palette.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/play_screen.h"
#include "engine/camera.h"
#include "engine/player_prefs.h"
#include "engine/tween/tweens.h"
#include "flow/camera_controller.h"
#include "flow/puzzle_links.h"
#include "scenes/cell_template.h"
#include "support/engine_fixture.h"
#include "ui/theme/theme_manager.h"

// A tile as the board hands it to a cell: its kind and its body colour.
struct FakeTile {
    SlotType type = SlotType::NONE;
    engine::Rgba body;
    SlotType Type() const { return type; }
    engine::Rgba Color() const { return body; }
};

class GridFixture : public EngineFixture {
protected:
    GridFixture() {
        engine::PlayerPrefs::DeleteAll();
        engine::tween::Init();
        theme = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
        theme->ApplyPalette(kQuilloryPalette);
        engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
        camObj->transform().SetLocalPosition({0, 0, -10});
        cam = camObj->AddComponent<engine::Camera>();
        camera = camObj->AddComponent<CameraController>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::PlayerPrefs::DeleteAll();
    }

    // Makes a grid of (2 half.x) x (2 half.y) cells and switches it on as the play scene does.
    GridController* MakeGrid(GridCoord half = {12, 20}, engine::Vec2 tileSize = {1, 0.75f}) {
        engine::GameObject* obj = engine::GameObject::Create("GridController");
        grid = obj->AddComponent<GridController>();
        LinkGrid(*grid);
        grid->GridSize = half;
        grid->TileSize = tileSize;
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
        grid->Initialize();
        obj->SetActive(true);
        return grid;
    }
    // Frames the camera on `centre` with half height `size`, then trims, as the board does.
    void FrameLevel(engine::Vec2 centre, float size) {
        camera->UpdateSize(size);
        camera->UpdatePosition({centre.x, centre.y + play_screen::kCameraYOffset, 0});
        grid->ClearOutterGrids();
    }

    // Every cell the grid has made, in the order of the controller's children (draw order).
    std::vector<VirtualGrid*> MadeCells() const {
        std::vector<VirtualGrid*> cells;
        for (const auto& child : grid->gameObject().children()) {
            if (auto* cell = child->GetComponent<VirtualGrid>();
                cell && !child->IsDestroyRequested()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Asks for every coordinate, so that every cell is made.
    void MakeEveryCell() {
        for (int32_t x = -grid->GridSize.x; x < grid->GridSize.x; ++x) {
            for (int32_t y = -grid->GridSize.y; y < grid->GridSize.y; ++y) {
                grid->GetGrid(x, y);
            }
        }
    }

    engine::Rgba Background() const { return theme->GetDefaultColor(false); }
    engine::Rgba Foreground() const { return theme->GetDefaultColor(true); }

    ThemeManager* theme = nullptr;
    engine::Camera* cam = nullptr;
    CameraController* camera = nullptr;
    GridController* grid = nullptr;
};

inline bool SameRgb(engine::Rgba a, engine::Rgba b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f &&
           std::fabs(a.b - b.b) < 1e-5f;
}
