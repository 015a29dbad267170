// PlayController: spawn points, the IsCleared flag and the clear sequence.
#include "flow/play_controller.h"

#include <string>

#include "core/board/board_base.h"
#include "core/board/spawn_group.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "flow/camera_controller.h"
#include "flow/level_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"

namespace {
constexpr float kClearSoundDelay = 0.2f;
constexpr float kEndGameAdsDelay = 2.0f;
}  // namespace

void PlayController::Awake() {
    if (!spawnPointGroup) {
        spawnPointGroup = gameObject().GetComponentInChildren<SpawnGroup>(true);
    }
    if (SpawnGroup* spawn = spawnPointGroup.Get()) {
        spawn->Initialize();
    }
}

SpawnPoint* PlayController::GetRandomSpawnPoint() {
    SpawnGroup* spawn = spawnPointGroup.Get();
    return spawn != nullptr ? spawn->GetRandomPoint() : nullptr;
}

BoardBase* PlayController::CurrentBoard() const {
    return engine::FindObjectOfType<BoardBase>();
}

void PlayController::ClearEvent(const std::vector<engine::Ref<TileBase>>& tiles) {
    LevelManager* levels = LevelManager::Instance();
    const int32_t selected = levels != nullptr ? levels->SelectedLevel() : 0;
    engine::Debug::Log(std::to_string(selected) + " level has cleared!");
    isCleared = true;
    if (BoardBase* board = CurrentBoard()) {
        board->HideFingers();
    }
    if (levels != nullptr) {
        levels->SetSavedLevel(selected);
    }
    AudioManager* audio = AudioManager::Instance();
    if (audio != nullptr) {
        audio->TinyMusicVolume();
    }
    // The cells under the solution stay; every other cell sinks.
    usedGrids.clear();
    for (const auto& ref : tiles) {
        const TileBase* t = ref.Get();
        if (t != nullptr && !t->IsBackground()) {
            usedGrids.push_back(t->OverlapGrid.Get());
        }
    }
    if (GridController* grid = GridController::Instance()) {
        grid->ClearEvent(usedGrids);
    }
    if (CameraController* camera = CameraController::Instance()) {
        camera->ClearEvent([self = engine::Ref<PlayController>(this)] {
            if (PlayController* play = self.Get()) {
                play->Celebrate();
            }
        });
    }
    if (audio != nullptr) {
        audio->PlayAudio(AudioSourceType::Clear, kClearSoundDelay);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::CLEAR);
    }
}

void PlayController::Celebrate() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->RestoreMusicVolume();
    }
    Invoke("EndGameAdsEvent", kEndGameAdsDelay, [this] { EndGameAdsEvent(); });
}

void PlayController::EndGameAdsEvent() {
    // The between-levels advertisement and the clear button join here with the play flow.
}
