// A headless engine with a fresh data folder and a fresh content folder per test, plus helpers
// to write content files and to build the run-wide managers the way the splash scene does.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine_io/temp_dir.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "support/engine_fixture.h"

class FlowFixture : public EngineFixture {
protected:
    // The slots of a small level the game accepts: start, end and one movable tile.
    static constexpr const char* kPlayableSlots =
        R"([{"t":10,"g":0,"x":0,"y":0},{"t":12,"g":0,"x":1,"y":0},{"t":20,"g":1,"x":0,"y":1}])";

    FlowFixture() {
        engine::PlayerPrefs::Open(dataDir.Path() / "data");
        engine::Resources::SetContentRoot(contentDir.Path());
    }
    ~FlowFixture() override { engine::PlayerPrefs::Close(); }

    void WriteContent(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = contentDir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A chapter list of `count` levels, "level_N.json", each with a small valid file.
    void WriteChapter(int chapter, int count) {
        std::string items;
        for (int l = 1; l <= count; ++l) {
            items += (l > 1 ? "," : "") + std::string(R"({"l":)") + std::to_string(l) +
                     R"(,"p":"level_)" + std::to_string(l) + R"(.json"})";
            WriteContent("Levels/Chapter_" + std::to_string(chapter) + "/level_" +
                             std::to_string(l) + ".json",
                         R"({"c":)" + std::to_string(chapter) + R"(,"l":)" + std::to_string(l) +
                             R"(,"sl":)" + std::string(kPlayableSlots) + "}");
        }
        WriteContent("Levels/chapter_" + std::to_string(chapter) + ".json",
                     R"({"items":[)" + items + "]}");
    }

    // Managers with GameManager and LevelManager below it, as in the splash scene.
    void BuildManagers() {
        engine.BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("Managers");
        root->AddComponent<Managers>();
        engine::GameObject::Create("GameManager", root)->AddComponent<GameManager>();
        engine::GameObject::Create("LevelManager", root)->AddComponent<LevelManager>();
        engine.EndBuild();
    }
    // Starts the managers and lets the list routine finish.
    LevelManager& StartManagers() {
        BuildManagers();
        Managers::Instance()->Initialize();
        Frames(6);
        return *LevelManager::Instance();
    }
    // What a relaunch does to the store: drop memory, read the file back.
    void ReopenPrefs() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dataDir.Path() / "data");
    }

    TempDir dataDir;
    TempDir contentDir;
};
