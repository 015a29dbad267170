// The splash scene: camera, logo, the transition cover, the managers and the controller. The
// controller is added last so that everything it looks up exists when it wakes.
#include "scenes/splash_scene.h"

#include <memory>

#include "assets/sounds/pending_sound_set.h"
#include "assets/sounds/sound_set.h"
#include "core/grid/grid_controller.h"
#include "flow/board_generator.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/puzzle_links.h"
#include "flow/splash_controller.h"
#include "scenes/ads_setup.h"
#include "scenes/cell_template.h"
#include "scenes/game_services.h"
#include "scenes/message_windows.h"
#include "scenes/options_window.h"
#include "scenes/promo_banner.h"
#include "scenes/scene_parts.h"
#include "scenes/toast_notice.h"
#include "scenes/transition_cover.h"
#include "scenes/ui_overlay.h"
#include "ui/audio/audio_rig.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/language_option.h"
#include "ui/option_manager.h"
#include "ui/theme/camera_color.h"
#include "ui/theme/text_color.h"
#include "ui/theme/theme_manager.h"

namespace scenes {

void BuildSplashScene(const GameSettings& settings) {
    // Before any text is looked up: every window built below is labelled in it.
    language_option::ApplyAtStart();
    engine::GameObject* managersObj = engine::GameObject::Create("Managers");
    managersObj->AddComponent<Managers>();
    AddAds(*managersObj, settings);
    // The run-wide option, haptic, theme and audio managers come before anything that
    // follows the theme, so those find the theme manager when they wake.
    managersObj->AddComponent<OptionManager>();
    managersObj->AddComponent<HapticManager>();
    auto* theme = managersObj->AddComponent<ThemeManager>();
    theme->ApplyPalette(kQuilloryPalette);
    FollowThemeInAds(*theme);
    // The clips are made on a worker that starts with the splash's wait, when nothing draws
    // (during the cover's fade-out it slowed every frame); the audio manager takes them on the
    // first frame after they are done, so the music asked for after the wait may start a few
    // frames late but no frame waits for it.
    auto clips = std::make_shared<sounds::PendingSoundSet>();
    AudioManager* audio = CreateAudioManager(managersObj, sounds::SoundSet{});
    audio->SetPendingClips(clips);

    AddMainCamera()->gameObject().AddComponent<CameraColor>();

    auto* grid = engine::GameObject::Create("GridController")->AddComponent<GridController>();
    grid->SetCellTemplate(MakeCellTemplate(grid->TileSize));
    LinkGrid(*grid);
    engine::GameObject* gameObj = engine::GameObject::Create("GameManager", managersObj);
    auto* game = gameObj->AddComponent<GameManager>();
    game->Configure(settings);
    engine::GameObject::Create("LevelManager", managersObj)->AddComponent<LevelManager>();
    engine::GameObject::Create("BoardGenerator", managersObj)->AddComponent<BoardGenerator>();
    engine::GameObject::Create("BoardPlay", managersObj)->AddComponent<BoardPlay>();

    engine::Canvas* canvas = AddCanvas("SplashCanvas", 0);
    // The title follows the theme like every other text on the background.
    AddLabel("Logo", canvas->gameObject(), game->GameTitle(), 140, 0)
        ->gameObject()
        .AddComponent<TextColor>(true);

    BuildTransitionCover();
    BuildUiOverlay();
    BuildOptionsWindow(settings);
    BuildMessageWindows();
    BuildToast();
    BuildPromoBanner(settings);
    BuildGameServices(*managersObj, settings);

    auto* splash = engine::GameObject::Create("SplashController")->AddComponent<SplashController>();
    splash->OnWaitStarted.Add([clips] {
        if (!clips->Started()) {
            *clips = sounds::SynthesizeSoundSetInBackground();
        }
    });
}

}  // namespace scenes
