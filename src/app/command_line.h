// The program's command line:
//   quillory [--data-dir DIR] [--content DIR] [--settings FILE] [--seed N]
//            [--headless] [--script FILE|-] [--screenshot-dir DIR] [--window WxH]
//            [--safe-area T,R,B,L] [--profile FILE]
//   quillory --help | --version
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_area.h"

namespace app {

struct CommandLine {
    // What the user asked for: play, or only the help or version text (the first one given
    // wins, as with most programs, and the rest of the line is not checked).
    enum class Request { Run, Help, Version };
    Request request = Request::Run;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> settingsFile;
    std::optional<uint32_t> seed;
    std::optional<std::string> language;  // a shipped language's code
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> screenshotDir;
    std::optional<std::string> profileFile;
    int windowWidth = 540;
    int windowHeight = 960;
    // The strips a phone keeps for itself, in window pixels; a desktop has none.
    engine::SafeInsets safeArea;
};

// Parses argv; on a bad argument returns none and writes the reason to `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
// The files and folders the line names, checked before anything is opened: the settings and
// script files must be regular files, the screenshot and data folders folders (or not there
// yet). The reason for the first that is not, or none.
std::optional<std::string> CheckPaths(const CommandLine& cl);
// The synopsis, shown after a bad argument.
const char* Usage();
// The synopsis with every option explained, for --help.
std::string Help();
// "quillory <version>", for --version.
std::string VersionText();

}  // namespace app
