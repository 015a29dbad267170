// Links between the options window and the screens under it.
#include "flow/option_links.h"

#include <string>

#include "flow/game_manager.h"
#include "flow/main_controller.h"
#include "flow/play_controller.h"
#include "services/gameservice/game_service_manager.h"
#include "ui/option_controller.h"

// Fills the options window's signals with handlers that capture nothing: each fetches its
// controller through Instance() when the signal fires and does nothing if that gives null. Opening
// and closing are a pair: one hides the elements of the screen below, the other shows them again.
void LinkOptions(OptionController& options) {
    options.OnOpenWindow.Add([](OptionOpening& opening) {
        if (MainController* main = MainController::Instance()) {
            main->HideElements(false);
        }
        if (PlayController* play = PlayController::Instance()) {
            play->HideElements(false);
            opening.fromPlayScreen = true;
        }
    });
    options.OnCloseWindow.Add([] {
        if (MainController* main = MainController::Instance()) {
            main->ShowElements();
        }
        if (PlayController* play = PlayController::Instance()) {
            play->ShowElements();
        }
    });
    options.OnShowLeaderboard.Add([] {
        if (GameServiceManager* service = GameServiceManager::Instance()) {
            service->ShowLeaderboardUI();
        }
    });
    options.gameTitle = [] {
        // Without a game manager the default title is used, so the window gets a title either way.
        const GameManager* game = GameManager::Instance();
        return game != nullptr ? game->GameTitle() : std::string(GameManager::kDefaultGameTitle);
    };
}
