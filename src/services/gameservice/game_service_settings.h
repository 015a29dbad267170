// GameServiceSettings: the build's map from the game's own names for leaderboards and
// achievements ("Chapter_1") to the service's ids. Read from the settings file by the scene
// that builds the manager; the Android build reads ID::Android only.
#pragma once

#include <string>
#include <vector>

struct ID {
    std::string Android;
    std::string IOS;
};

struct Leaderboard {
    std::string Name;
    ID Id;
};

struct Archievement {
    std::string Name;
    ID Id;
};

struct GameServiceSettings {
    std::vector<Leaderboard> LeaderboardList;
    std::vector<Archievement> ArchievementList;
};
