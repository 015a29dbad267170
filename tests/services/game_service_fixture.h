// The game services as the splash scene builds them (stand-ins, facade, leaderboard screen,
// services-core starter) from settings text, over a fresh data folder, on a headless engine.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"
#include "flow/game_settings.h"
#include "platform/gameservice/play_games_platform.h"
#include "scenes/game_services.h"
#include "services/gameservice/game_service_manager.h"
#include "support/engine_fixture.h"
#include "ui/leaderboard_screen.h"

class GameServiceFixture : public EngineFixture {
protected:
    GameServiceFixture() {
        engine::MainThread::Clear();
        engine::PlayerPrefs::Open(data.Path());
    }
    ~GameServiceFixture() override {
        engine::MainThread::Clear();
        engine::PlayerPrefs::Close();
    }

    static nlohmann::json Board(const std::string& name, const std::string& id) {
        return {{"Name", name}, {"Id", {{"Android", id}, {"IOS", id + ".ios"}}}};
    }
    // Settings with the two chapter boards, one achievement, and `service` merged over them.
    static nlohmann::json Settings(const nlohmann::json& service = nlohmann::json::object()) {
        nlohmann::json gs = {
            {"LeaderboardList", {Board("Chapter_1", "board_1"), Board("Chapter_2", "board_2")}},
            {"ArchievementList", {Board("Clever", "ach_clever")}},
            {"SignInSeconds", 0.5}};
        gs.update(service);
        return {{"GameService", gs}};
    }

    // Builds the services and starts the facade as the managers do, then lets sign-in answer.
    GameServiceManager& Start(const nlohmann::json& settings = Settings(), double settle = 1) {
        const GameSettings parsed = GameSettings::FromText(settings.dump(), "test settings");
        engine.BeginBuild();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        scenes::BuildGameServices(*managers, parsed);
        engine.EndBuild();
        GameServiceManager::Instance()->Initialize();
        Seconds(settle);
        return *GameServiceManager::Instance();
    }
    PlayGamesPlatform& Platform() { return *PlayGamesPlatform::Instance(); }

    TempDir data;
};
