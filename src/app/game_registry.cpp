// Registers the game's scenes with the engine (filled in as the scenes land).
#include "app/game_registry.h"

namespace app {

std::string RegisterGame(engine::Engine& /*engine*/, const GameOptions& /*options*/) {
    return "";
}

}  // namespace app
