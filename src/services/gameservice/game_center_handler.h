// GameCenterHandler: the place of Apple Game Center in the facade. This build has no Game
// Center; the handler is created with the others and its one operation does nothing.
#pragma once

#include <string>

class GameCenterHandler {
public:
    GameCenterHandler() = default;
    void ShowLeaderboardUI(const std::string& /*id*/) {}
};
