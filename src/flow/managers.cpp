// Managers: the fixed initialisation order of the run-wide managers.
#include "flow/managers.h"

#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"

void Managers::Initialize() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::tween::Init();
    // AdManager::Initialize() joins here with the ad policy.
    // GameServiceManager::Initialize() joins here with the game service.
    // HapticManager::Initialize() joins here with haptics.
    // AudioManager::Initialize() joins here with sound and music.
    if (GameManager* gm = GameManager::Instance()) {
        gm->Initialize();
    }
    if (LevelManager* lm = LevelManager::Instance()) {
        lm->Initialize();
    }
    // ThemeManager::Initialize() joins here with the theme.
}
