// Fuzz target: a level file as the game reads it. The text is parsed and checked by the level
// rules; a level that passes is built into a board on a headless play screen, stepped a few
// frames and taken down again. Nothing may crash, hang or touch undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/board/board_base.h"
#include "core/level/level_data.h"
#include "core/level/level_rules.h"
#include "engine/backend/null/null_backend.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "scenes/board_template.h"
#include "support/headless_play_screen.h"

namespace {

// The play screen every input's board is built on, made once.
struct FuzzScreen {
    FuzzScreen() {
        engine::Debug::SetEcho(false);
        engine.backend = &backend;
        art = BuildHeadlessPlayScreen(engine).art;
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
    std::shared_ptr<const scenes::BoardArt> art;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScreen screen;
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
