// PlayController's clear: the save, the grid and camera celebration, the controls coming back
// and the between-levels ad rule.
#include <string>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "engine/debug.h"
#include "engine/particle_system.h"
#include "flow/board_play.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_navigator.h"
#include "flow/play_controller.h"
#include "services/ad_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/share_button.h"
#include "ui/haptics/haptic_manager.h"

// Closes the touch gate before anything else, then records the solve, hides the controls and
// starts the celebration. Celebrate runs as the camera's callback, and the clear button follows it
// on a timer.
void PlayController::ClearEvent(const std::vector<engine::Ref<TileBase>>& tiles) {
    LevelManager* levels = LevelManager::Instance();
    const int32_t selected = SelectedLevel();
    engine::Debug::Log(std::to_string(selected) + " level has cleared!");
    isCleared = true;
    if (BoardBase* board = CurrentBoard()) {
        board->HideFingers();
        // One hint shown on this board is enough to record the solve as hinted, since loading a
        // level sets the index back to 0.
        RecordSolve(currentHintIndex > 0, board->MoveCount());
    }
    // A made board never moves a chapter's progress; it marks its day or steps its run.
    if (BoardPlay* made = BoardPlay::Instance(); made != nullptr && made->PlaysMadeBoard()) {
        made->RecordSolve();
    } else if (levels != nullptr) {
        levels->SetSavedLevel(selected);
    }
    AudioManager* audio = AudioManager::Instance();
    if (audio != nullptr) {
        // Celebrate restores the volume, so the music stays low until it has run.
        audio->TinyMusicVolume();
    }
    HideElements(false);
    // The cells under the solution stay; every other cell sinks.
    usedGrids.clear();
    for (const auto& ref : tiles) {
        const TileBase* t = ref.Get();
        // Tiles that are gone and background tiles add no cell to the ones kept.
        if (t != nullptr && !t->IsBackground()) {
            usedGrids.push_back(t->OverlapGrid.Get());
        }
    }
    if (GridController* grid = GridController::Instance()) {
        grid->ClearEvent(usedGrids);
    }
    auto celebrate = engine::Bound(this, [](PlayController& p) { p.Celebrate(); });
    if (CameraController* camera = CameraController::Instance()) {
        camera->ClearEvent(std::move(celebrate));
    } else {
        // Without a camera controller the celebration runs at once, so the controls still come
        // back.
        celebrate();
    }
    if (audio != nullptr) {
        audio->PlayAudio(AudioSourceType::Clear, kClearSoundDelay);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::CLEAR);
    }
}

void PlayController::Celebrate() {
    RefreshControlLooks();  // the solve unlocked the next level
    if (ShareButton* share = shareButton.Get()) {
        // Loading a level disabled sharing in ResetPrevData; a solve enables it again.
        share->ToggleEnable(true);
        share->Show();
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Show();
    }
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Show();
    }
    // The fireworks sound and haptic belong to the particles and are left out when the scene has
    // none.
    if (engine::ParticleSystem* particle = clearParticle.Get()) {
        particle->Play();
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayAudio(AudioSourceType::Fireworks, 0);
        }
        if (HapticManager* haptics = HapticManager::Instance()) {
            haptics->PlayHaptic(HapticType::MATCH);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->RestoreMusicVolume();
    }
    // The timer is named so that ProcessLoadLevel can find and cancel it. A player who leaves
    // after 1 of the 2 seconds gets the ad rule at once, and the clear button does not appear over
    // the next level.
    Invoke(kEndGameAdsTimer, kEndGameAdsDelay, [this] { EndGameAdsEvent(); });
}

void PlayController::EndGameAdsEvent() {
    ShowEndGameAds();
    if (ClearButton* clear = clearButton.Get()) {
        clear->Show();
    }
}

// Kept apart from EndGameAdsEvent because ProcessLoadLevel also runs the rule, without showing the
// button. If either manager is absent, the play count stays as it was.
void PlayController::ShowEndGameAds() {
    AdManager* ads = AdManager::Instance();
    GameManager* game = GameManager::Instance();
    if (ads == nullptr || game == nullptr) {
        return;
    }
    int32_t count = game->PlayCount();
    ads->ShowEndGameAds(AdLevel(), count);
    // Stores whatever the local holds after the ad call.
    game->SetPlayCount(count);
}
