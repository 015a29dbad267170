// PlayGamesPlatform: the stand-in for the platform game service (Play Games behind the
// engine's generic social interface). It has the real one's shape: activation as the social
// platform, a debug-log switch, asynchronous sign-in of the local player, score reports,
// achievement progress and increments, loads, and the service's own screens. Every result reaches
// its callback through the main-thread queue, a frame or more after the call, never inside it.
// Sign-in can be told to fail or to take time, and reports to be rejected, by the settings.
// Scores and progress live in leaderboards.json in the data folder (best score per board).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/single_instance.h"
#include "platform/gameservice/game_service_store.h"

struct ServiceDefinition {
    std::string id;
    std::string title;  // as the service's own screens show it
};

struct GameServiceConfig {
    bool signInFails = false;
    float signInSeconds = 0.5f;  // game time until the sign-in answers
    bool rejectReports = false;  // every score, progress and increment report fails
    // What the service knows: reports to any other id fail.
    std::vector<ServiceDefinition> leaderboards;
    std::vector<ServiceDefinition> achievements;
};

struct ServiceAchievement {
    std::string id;
    double percentCompleted = 0;
    int64_t steps = 0;
};

class PlayGamesPlatform : public engine::Component,
                          public engine::SingleInstance<PlayGamesPlatform> {
public:
    using ResultCallback = std::function<void(bool)>;
    // Screen names the service opens.
    static constexpr const char* kLeaderboardsScreen = "Leaderboards";
    static constexpr const char* kAchievementsScreen = "Achievements";

    PlayGamesPlatform() : engine::Component(false) {}

    // Raised with the screen's name ("Leaderboards", "Achievements" or one leaderboard's id)
    // when the service opens one of its screens, and when it closes again.
    engine::Event<const std::string&> OnScreenOpened;
    engine::Event<> OnScreenClosed;

    void Configure(GameServiceConfig value) { config = std::move(value); }
    const GameServiceConfig& Config() const { return config; }

    void SetDebugLogEnabled(bool value) { debugLog = value; }
    // Makes this the active social platform; the generic interface fails until then.
    void Activate();
    bool IsActivated() const { return activated; }

    // Local player.
    void Authenticate(ResultCallback callback);
    bool IsAuthenticated() const { return authenticated; }

    // Reports, loads and increments; each fails when not signed in or the id is unknown.
    void ReportScore(int64_t score, const std::string& id, ResultCallback callback);
    void ReportProgress(const std::string& id, double percent, ResultCallback callback);
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback);
    void LoadScores(const std::string& id, std::function<void(std::vector<int64_t>)> callback);
    void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> callback);

    // The service's screens; nothing opens while signed out.
    void ShowLeaderboardUI();
    void ShowLeaderboardUI(const std::string& id);
    void ShowAchievementsUI();
    void CloseScreen();
    // The open screen's name; empty when none is open.
    const std::string& Screen() const { return screen; }

    const GameServiceStore& Store() const { return store; }

protected:
    void Awake() override;

private:
    static void Answer(ResultCallback callback, bool ok);
    bool Knows(const std::vector<ServiceDefinition>& list, const std::string& id) const;
    bool CanReport(const std::vector<ServiceDefinition>& list, const std::string& id) const;
    void OpenScreen(const std::string& name);
    void DebugLog(const std::string& text) const;

    GameServiceConfig config;
    GameServiceStore store;
    std::vector<ResultCallback> waitingForSignIn;
    std::string screen;
    bool debugLog = false;
    bool activated = false;
    bool authenticated = false;
};
