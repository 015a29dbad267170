// GameManager: the run-wide holder of the chosen chapter, the count of finished levels and
// the game's fixed settings. Lives for the whole run with Managers; nothing of
// it is stored on the device.
#pragma once

#include <cstdint>
#include <string>

#include "core/level/game_type.h"
#include "engine/component.h"
#include "engine/single_instance.h"

class GameSettings;

class GameManager : public engine::Component, public engine::SingleInstance<GameManager> {
public:
    static constexpr const char* SKU = "QUILLORYGAME";
    static constexpr int32_t DefaultHintCount = 5;

    // Built-in values used when the settings do not give them.
    static constexpr const char* kDefaultGameTitle = "Quillory";
    static constexpr const char* kDefaultAppStore = "https://quillory.example/games";
    static constexpr const char* kDefaultAppStoreLink = "https://quillory.example/games/quillory";

    // Takes GameTitle, AppStore and AppStoreLink from the settings (defaults when absent).
    void Configure(const GameSettings& settings);

    // Writes the initialisation log line; nothing else.
    void Initialize();

    GameType SelectedGameType() const { return selectedGameType; }
    void SetSelectedGameType(GameType value) { selectedGameType = value; }
    int32_t PlayCount() const { return playCount; }
    void SetPlayCount(int32_t value) { playCount = value; }

    // Tells the player once each, on the main menu, what the store found at launch (a save
    // it cannot read, one from a newer release, progress reset) and when progress cannot be
    // saved.
    void Update() override;

    const std::string& GameTitle() const { return gameTitle; }
    const std::string& AppStore() const { return appStore; }
    const std::string& AppStoreLink() const { return appStoreLink; }

private:
    // The localisation key of the next store message to show, marked as told; none when the
    // player has heard everything.
    const char* PendingStoreComment();

    GameType selectedGameType = GameType::Bridge;
    int32_t playCount = 0;
    bool toldNotice = false;
    bool toldCannotSave = false;
    std::string gameTitle = kDefaultGameTitle;
    std::string appStore = kDefaultAppStore;
    std::string appStoreLink = kDefaultAppStoreLink;
};
