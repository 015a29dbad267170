// GameServiceManager: the game's facade over the platform game service. It signs the player in
// at start-up, submits each chapter's progress as a leaderboard score, opens the service's
// screens and unlocks or advances achievements, addressing each by the game's own name through
// GameServiceSettings. Every result is only logged; the player never sees a message about the
// service. A name the settings do not map does nothing and logs nothing. Lives for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/single_instance.h"
#include "services/gameservice/game_center_handler.h"
#include "services/gameservice/game_service_settings.h"
#include "services/gameservice/play_game_handler.h"

class GameServiceManager : public engine::Component,
                           public engine::SingleInstance<GameServiceManager> {
public:
    GameServiceManager() : engine::Component(false) {}

    // Scene setting.
    GameServiceSettings settings;

    // Creates the Play Games and Game Center handlers, then signs in.
    void Initialize();
    // The platform's local player is signed in (asked each time).
    bool IsSignedIn() const;
    void SignIn();

    // Signed in: opens the screen; signed out: starts a sign-in instead and opens nothing.
    void ShowLeaderboardUI();
    void ShowLeaderBoard(const std::string& name);
    void ShowArchievementUI();

    void SubmitScore(const std::string& name, int64_t score);
    void UnlockArchievement(const std::string& name, bool status);
    void UnlockArchievement(const std::string& id, double process);
    void IncreaseArchievement(const std::string& name, int steps);
    void IncreaseArchievement(const std::string& id, double steps);
    // Starts loading the board's scores and returns the value held now (0 until an answer).
    int64_t GetLocalScore(const std::string& id);

    PlayGameHandler* Gpgs() const { return gpgs.get(); }
    GameCenterHandler* Gc() const { return gc.get(); }

    // `state.gameService` of the automation interface.
    static nlohmann::ordered_json AutomationState();

private:
    void ShowLeaderboardUI(const std::string& id);
    void ReportScore(const std::string& id, int64_t score);
    std::string GetLeaderboardIDbyName(const std::string& name) const;
    std::string GetLeaderboardNamebyId(const std::string& id) const;
    std::string GetArchievementIDbyName(const std::string& name) const;
    std::string GetArchievementNamebyId(const std::string& id) const;

    void OnSignInSuccess();
    void OnSignInFailed();
    void OnLoadArchievements(size_t count);
    void OnUnlockArchievementSuccess(const std::string& name);
    void OnUnlockArchievementFailed(const std::string& name);
    void OnIncreaseArchievementSuccess(double steps, const std::string& name);
    void OnIncreaseArchievementFailed(double steps, const std::string& name);
    void OnSubmitScoreSuccess(int64_t score, const std::string& name);
    void OnSubmitScoreFailed(int64_t score, const std::string& name);

    std::unique_ptr<PlayGameHandler> gpgs;
    std::unique_ptr<GameCenterHandler> gc;
    // The answer of the last scores load; GetLocalScore returns it.
    std::shared_ptr<int64_t> localScore = std::make_shared<int64_t>(0);
};
