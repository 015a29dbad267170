// A board on its own: only a grid and a board, no managers or controllers above them. What
// the board needs comes through the sources it is handed, and what happens leaves it only as
// its OnPicked, OnDropped and OnSolved signals.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/camera_frame.h"
#include "core/grid/grid_controller.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render_settings.h"
#include "scenes/board_template.h"
#include "scenes/cell_template.h"
#include "scenes/scene_parts.h"
#include "scenes/tile_template.h"
#include "support/engine_fixture.h"

namespace {

// Writes what it is asked into the test's log.
class RecordingFrame : public CameraFrame {
public:
    std::vector<std::string>* log = nullptr;
    void UpdateSize(float) override { log->push_back("size"); }
    void UpdatePosition(engine::Vec3) override { log->push_back("position"); }
    engine::Vec3 GetViewportPosition(engine::Vec3 p) const override { return p; }
};

class BoardSignalsTest : public EngineFixture {
protected:
    BoardSignalsTest() {
        std::vector<std::string> layers(std::begin(scenes::kGameSortingLayers),
                                        std::end(scenes::kGameSortingLayers));
        engine.Render().SetSortingLayers(layers);
        // Wide enough to show every cell the tests use: a release off screen would not count.
        scenes::AddMainCamera()->orthographicSize = 8;
        engine::GameObject* gridObj = engine::GameObject::Create("GridController");
        auto* grid = gridObj->AddComponent<GridController>();
        grid->GridSize = {6, 12};
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
        grid->InitVirtualGrids();
        gridObj->SetActive(true);

        art = scenes::MakeBoardArt();
        board = engine::GameObject::Create("Board")->AddComponent<BoardBase>();
        board->tileTemplate = [this] { return scenes::MakeTile(art->tile); };
        board->OnPicked.Add([this] { signals.push_back("picked"); });
        board->OnDropped.Add([this] { signals.push_back("dropped"); });
        board->OnSolved.Add([this](const std::vector<engine::Ref<TileBase>>& tiles) {
            signals.push_back("solved");
            solvedTiles = tiles.size();
            // Every tile has played its part of the clear before the signal.
            for (const auto& ref : tiles) {
                bodiesHidden = bodiesHidden && !ref->Base->gameObject().activeSelf();
            }
        });
    }

    // Start (0, 0), yellow (0, 1) in group 1, green (3, 0) in group 2, end (0, 2). Without a
    // spawn source each group stays where its slots put it, off its cells.
    void BuildLevel() {
        LevelData data;
        for (const SlotData& s :
             std::vector<SlotData>{{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 2, 3, 0}, {12, 0, 0, 2}}) {
            data.sl.push_back(s);
        }
        ASSERT_TRUE(board->CreateTiles(data));
        Frames(1);
    }

    engine::Vec2 ScreenOf(const TileBase* tile) const {
        const engine::Vec3 s =
            engine::Camera::main()->WorldToScreenPoint(tile->transform().position());
        return {s.x, s.y};
    }
    engine::Vec2 ScreenOf(engine::Vec2 world) const {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Mouse(engine::Vec2 at, bool down) {
        engine.Input().BeginFrame();
        engine.Input().MouseMove(at);
        engine.Input().MouseButton(0, down);
        engine.Step(1.0 / 60.0);
    }
    void Tap(engine::Vec2 at) { Drag(at, at); }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Mouse(from, true);
        Mouse(to, true);
        Mouse(to, false);
    }

    std::shared_ptr<const scenes::BoardArt> art;
    BoardBase* board = nullptr;
    std::vector<std::string> signals;
    size_t solvedTiles = 0;
    bool bodiesHidden = true;
};

TEST_F(BoardSignalsTest, DropsSignalWhetherTheyLeaveTheLevelSolved) {
    BuildLevel();
    TileBase* yellow = board->Tiles.at(1).Get();
    TileBase* green = board->Tiles.at(2).Get();
    // The green group's own slot leaves the level unsolved; the yellow one then solves it.
    Tap(ScreenOf(green));
    EXPECT_EQ(signals, (std::vector<std::string>{"picked", "dropped"}));
    Tap(ScreenOf(yellow));
    EXPECT_EQ(signals, (std::vector<std::string>{"picked", "dropped", "picked", "solved"}));
    EXPECT_EQ(solvedTiles, board->Tiles.size());
    EXPECT_TRUE(bodiesHidden);
}

TEST_F(BoardSignalsTest, AClosedGateTakesNoTouchAndSignalsNothing) {
    bool open = false;
    board->touchGate = [&open] { return open; };
    BuildLevel();
    TileBase* yellow = board->Tiles.at(1).Get();
    Tap(ScreenOf(yellow));
    EXPECT_TRUE(signals.empty());
    EXPECT_FALSE(yellow->OverlapGrid);
    open = true;
    Tap(ScreenOf(yellow));
    EXPECT_EQ(signals.front(), "picked");
}

TEST_F(BoardSignalsTest, TheCameraIsFramedBeforeAnyGroupAsksForItsSpawnPoint) {
    std::vector<std::string> log;
    auto* frame = engine::GameObject::Create("Frame")->AddComponent<RecordingFrame>();
    frame->log = &log;
    board->cameraSource = [frame] { return frame; };
    board->spawnPointSource = [&log]() -> SpawnPoint* {
        log.push_back("spawn");
        return nullptr;
    };
    BuildLevel();
    EXPECT_EQ(log, (std::vector<std::string>{"size", "position", "spawn", "spawn"}));
}

TEST_F(BoardSignalsTest, ATileKeepsItsSlotWhereverItStands) {
    BuildLevel();
    TileBase* yellow = board->Tiles.at(1).Get();
    GridController* grid = GridController::Instance();
    const struct {
        GridCoord cell;
        bool snaps;
    } table[] = {{{2, 3}, true}, {{0, 1}, true}, {{-2, 4}, true}};
    for (const auto& row : table) {
        Drag(ScreenOf(yellow), ScreenOf(grid->GetGrid(row.cell)->Center));
        EXPECT_EQ(yellow->Coord(), row.cell);
        EXPECT_EQ(yellow->SlotCoord(), (GridCoord{0, 1})) << "the level's own place";
        EXPECT_EQ(yellow->NeedLinkCount(), 2) << "counted from the slots";
    }
}

}  // namespace
