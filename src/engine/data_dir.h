// Where the game keeps what it writes (preferences, caches) when the command line names no
// folder. Follows the XDG base-directory rules, so nothing lands in the user's home root.
#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/quillory, else $HOME/.local/share/quillory, else ./quillory-data.
// A relative or empty XDG_DATA_HOME is ignored, as the XDG rules require.
std::filesystem::path DefaultDataDir();

}  // namespace engine
