// The one place the program and the tests learn what the game consists of: its scenes, its
// sorting layers, its settings and its automation state.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/engine.h"

namespace app {

struct GameOptions {
    std::optional<std::filesystem::path> settingsFile;  // overrides content/settings.json
};

// Registers everything; returns the name of the first scene to load ("" when none yet).
std::string RegisterGame(engine::Engine& engine, const GameOptions& options);

}  // namespace app
