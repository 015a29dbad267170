// Managers: the fixed initialisation order of the run-wide managers.
#include "flow/managers.h"

#include "engine/application.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "services/ad_manager.h"
#include "services/gameservice/game_service_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/theme/theme_manager.h"

// Sets the target frame rate and starts the tween engine first, then brings up the managers one
// after another, the services and outputs ahead of game and level state, with the theme last. Each
// one is looked up through Instance() at its turn and skipped when that gives null, so an absent
// manager does not stop those after it.
void Managers::Initialize() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::tween::Init();
    if (AdManager* ads = AdManager::Instance()) {
        ads->Initialize();
    }
    if (GameServiceManager* gs = GameServiceManager::Instance()) {
        gs->Initialize();
    }
    if (HapticManager* hm = HapticManager::Instance()) {
        hm->Initialize();
    }
    if (AudioManager* am = AudioManager::Instance()) {
        am->Initialize();
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->Initialize();
    }
    if (LevelManager* lm = LevelManager::Instance()) {
        lm->Initialize();
    }
    if (ThemeManager* tm = ThemeManager::Instance()) {
        tm->Initialize();
    }
}
