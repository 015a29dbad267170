// PlayGameHandler: the Play Games side of the game-service facade. Creating it turns on the
// service's debug log and makes Play Games the active social platform; it also carries the
// two operations the generic interface does not have.
#pragma once

#include <functional>
#include <string>

class PlayGameHandler {
public:
    PlayGameHandler();

    // Increments a stepped achievement; `callback` gets the service's answer.
    void IncreaseArchievement(const std::string& id, int steps, std::function<void(bool)> callback);
    // The service's screen of one leaderboard.
    void ShowLeaderboardUI(const std::string& id);
};
