// Links between the puzzle core and the managers above it.
#include "flow/puzzle_links.h"

#include <string_view>
#include <vector>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "flow/camera_controller.h"
#include "flow/play_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_manager.h"
#include "ui/option_values.h"
#include "ui/theme/theme_manager.h"

namespace {

// Hands the manager out as the ThemeColors interface the core knows. The function itself is passed
// on, not its result, so the look-up repeats at each use and may give null.
ThemeColors* CurrentTheme() {
    return ThemeManager::Instance();
}

CameraFrame* CurrentCamera() {
    return CameraController::Instance();
}

// Sound first, then haptics, as every board signal plays them.
void PlayFeedback(AudioSourceType sound, HapticType haptic) {
    // Sound and haptics are tested separately, so a missing manager silences only its own half.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAudio(sound, 0);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(haptic);
    }
}

}  // namespace

void LinkGrid(GridController& grid) {
    grid.SetThemeSource(&CurrentTheme);
    grid.SetCameraSource(&CurrentCamera);
}

void LinkTile(TileBase& tile) {
    tile.SetThemeSource(&CurrentTheme);
}

void LinkBoard(BoardBase& board) {
    board.cameraSource = &CurrentCamera;
    // Without a play controller the board gets a null spawn point and has to cope with it.
    board.spawnPointSource = []() -> SpawnPoint* {
        PlayController* play = PlayController::Instance();
        return play != nullptr ? play->GetRandomSpawnPoint() : nullptr;
    };
    // The gate is open when there is no play controller, so a board on its own can still be
    // played.
    board.touchGate = [] {
        const PlayController* play = PlayController::Instance();
        return play == nullptr || play->IsAllowTouch();
    };
    board.tileMarksSource = [] { return option_values::Get(option_values::kTileMarks); };
    // Unlike the sources above, this manager is looked up once, at linking: it must exist by now
    // for the board to hear option changes.
    if (OptionManager* options = OptionManager::Instance()) {
        options->OnOptionChanged.Add(&board, [](BoardBase& b, std::string_view name) {
            // The signal covers every option by name, so others are filtered out. The new value is
            // read back from option_values, the same place tileMarksSource reads.
            if (name == option_values::kTileMarks.stateName) {
                b.SetTileMarks(option_values::Get(option_values::kTileMarks));
            }
        });
    }
    board.OnPicked.Add([] { PlayFeedback(AudioSourceType::Pick, HapticType::MATCH); });
    board.OnDropped.Add([] { PlayFeedback(AudioSourceType::Drop, HapticType::MATCH); });
    board.OnSolved.Add([](const std::vector<engine::Ref<TileBase>>& tiles) {
        // The clear runs before the success feedback, so its state changes are already made when
        // the sound starts.
        if (PlayController* play = PlayController::Instance()) {
            play->ClearEvent(tiles);
        }
        PlayFeedback(AudioSourceType::Success, HapticType::SLIDE);
    });
}
