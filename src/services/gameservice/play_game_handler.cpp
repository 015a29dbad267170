// PlayGameHandler: straight calls into the Play Games stand-in.
#include "services/gameservice/play_game_handler.h"

#include <utility>

#include "engine/main_thread.h"
#include "platform/gameservice/play_games_platform.h"

// Each call asks for the platform instance anew and copes when there is none: construction and the
// leaderboard screen then do nothing, while an increment still answers its caller, with false.
PlayGameHandler::PlayGameHandler() {
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        platform->SetDebugLogEnabled(true);
        platform->Activate();
    }
}

void PlayGameHandler::IncreaseArchievement(const std::string& id, int steps,
                                           std::function<void(bool)> callback) {
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        platform->IncrementAchievement(id, steps, std::move(callback));
    } else if (callback) {
        // The failure answer goes through the main-thread queue instead of being called from
        // inside this function. The lambda takes a copy of the callback because the parameter ends
        // with the call.
        engine::MainThread::Post([callback] { callback(false); });
    }
}

void PlayGameHandler::ShowLeaderboardUI(const std::string& id) {
    if (PlayGamesPlatform* platform = PlayGamesPlatform::Instance()) {
        platform->ShowLeaderboardUI(id);
    }
}
