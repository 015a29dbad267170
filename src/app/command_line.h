// The program's command line:
//   quillory [--data-dir DIR] [--content DIR] [--settings FILE] [--seed N]
//            [--headless] [--script FILE|-] [--screenshot-dir DIR] [--window WxH]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> settingsFile;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> screenshotDir;
    int windowWidth = 540;
    int windowHeight = 960;
};

// Parses argv; on a bad argument returns none and writes the reason to `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
const char* Usage();

}  // namespace app
