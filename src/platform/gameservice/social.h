// Social: the engine's generic social interface, shaped as a game engine offers it: it speaks
// to whichever platform was activated (here only PlayGamesPlatform). With none active, sign-in
// and reports fail and the screens stay shut; answers still arrive on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gameservice/play_games_platform.h"

class Social {
public:
    using ResultCallback = std::function<void(bool)>;

    // The active platform, or none before activation.
    static PlayGamesPlatform* Active();

    static void LocalUserAuthenticate(ResultCallback callback);
    static bool LocalUserAuthenticated();
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static void ReportProgress(const std::string& id, double percent, ResultCallback callback);
    static void ReportScore(int64_t score, const std::string& id, ResultCallback callback);
    static void LoadScores(const std::string& id,
                           std::function<void(std::vector<int64_t>)> callback);
    static void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> callback);
};
