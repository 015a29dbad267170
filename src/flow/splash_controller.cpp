// SplashController: steps 1 to 11 of the start-up, each step present once its object exists.
#include "flow/splash_controller.h"

#include "core/grid/grid_controller.h"
#include "core/level/scene_names.h"
#include "ui/audio/audio_manager.h"
#include "ui/option_controller.h"
#include "ui/overlay_controller.h"
#include "ui/windows/message_controller.h"

#include "engine/event.h"
#include "engine/scene_manager.h"
#include "flow/managers.h"
#include "flow/screen_cover.h"
#include "services/promo/banner_controller.h"
#include "ui/transition_manager.h"

void SplashController::Awake() {
    if (TransitionManager* tm = TransitionManager::Instance()) {
        tm->Initialize();
    }
    ShowCover(*this, true, nullptr);
    if (OverlayController* overlay = OverlayController::Instance()) {
        overlay->Initialize();
    }
    if (OptionController* options = OptionController::Instance()) {
        options->Initialize();
    }
    if (MessageController* messages = MessageController::Instance()) {
        messages->Initialize();
    }
}

void SplashController::Start() {
    HideCover(*this, false, engine::Bound(this, [](SplashController& splash) {
        splash.StartCoroutine(splash.LoadProcess());
    }));
}

engine::Routine SplashController::LoadProcess() {
    if (Managers* m = Managers::Instance()) {
        m->Initialize();
    }
    // The catalogue downloads on its own; start-up never waits for it.
    if (BannerController* banner = BannerController::Instance()) {
        banner->StartCoroutine(banner->UpdateBannerData());
    }
    // Through Instance(): the first look-up marks the grid to live through scene loads
    // while its object is still on.
    if (GridController* grid = GridController::Instance()) {
        grid->InitVirtualGrids();
        grid->PrepareUsualView();
    }
    OnWaitStarted.Invoke();
    co_await engine::WaitForSeconds(kWaitSeconds);
    ShowCover(*this, false, [] {
        engine::SceneManager::LoadScene(scene_names::kMain);
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayMusic();
        }
    });
}
