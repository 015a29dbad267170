// The game-service objects of the splash scene: the Play Games and services-core stand-ins,
// the facade and the services-core starter on the managers' object (so they live for the
// run, and a slow start is still reported), and the leaderboard screen. Every value comes
// from the "GameService" and "ServicesCore" sections of the settings.
#pragma once

#include "engine/game_object.h"

class GameSettings;
struct GameServiceSettings;

namespace scenes {

inline constexpr int kLeaderboardSortingOrder = 870;

// The leaderboards and achievements named in the settings, with their ids.
GameServiceSettings ReadGameServiceSettings(const GameSettings& settings);

void BuildGameServices(engine::GameObject& managers, const GameSettings& settings);

}  // namespace scenes
