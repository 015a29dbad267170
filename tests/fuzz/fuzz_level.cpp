// Fuzz target: a level file as the game reads it. The text is parsed and checked by the level
// rules; a level that passes is built into a board on a headless play screen, stepped a few
// frames and taken down again. Nothing may crash, hang or touch undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/theme_palette.h"
#include "core/board/board_base.h"
#include "core/grid/grid_controller.h"
#include "core/level/level_data.h"
#include "core/level/level_rules.h"
#include "engine/backend/null/null_backend.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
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

namespace {

// The play screen every input's board is built on, made once.
struct PlayScreen {
    PlayScreen() {
        engine::Debug::SetEcho(false);
        engine.backend = &backend;
        engine.BeginBuild();
        scenes::AddMainCamera()->gameObject().AddComponent<CameraController>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        engine::GameObject::Create("ThemeManager", managers)
            ->AddComponent<ThemeManager>()
            ->ApplyPalette(kQuilloryPalette);
        engine::GameObject::Create("OptionManager", managers)->AddComponent<OptionManager>();
        engine::GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
        engine::GameObject* gridObj = engine::GameObject::Create("GridController");
        grid = gridObj->AddComponent<GridController>();
        LinkGrid(*grid);
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
        engine::GameObject* playObj = engine::GameObject::Create("PlayController");
        engine::GameObject* canvasObj = engine::GameObject::Create("PlayCanvas", playObj, true);
        canvasObj->rectTransform()->Stretch();
        canvasObj->AddComponent<engine::Canvas>();
        scenes::BuildSpawnLayout(*canvasObj);
        playObj->AddComponent<PlayController>();
        engine.EndBuild();
        grid->InitVirtualGrids();
        gridObj->SetActive(true);
        art = scenes::MakeBoardArt();
    }

    void Play(const LevelData& level) {
        BoardBase* board = scenes::MakeBoard(art);
        board->CreateTiles(level);
        for (int i = 0; i < 3; ++i) {
            engine.Step(1.0 / 60.0);
        }
        board->ClearFingers();
        engine::Destroy(&board->gameObject());
        engine.Step(1.0 / 60.0);
        engine::Debug::ClearCaptured();
    }

    engine::Engine engine;
    engine::NullBackend backend;
    GridController* grid = nullptr;
    std::shared_ptr<const scenes::BoardArt> art;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlayScreen screen;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<LevelData> level = ParseLevelData(text, &error);
    if (!level || !level_rules::Check(*level).empty()) {
        return 0;
    }
    WriteLevelData(*level, true);
    screen.Play(*level);
    return 0;
}
