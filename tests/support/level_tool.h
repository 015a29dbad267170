// The level tool's solutions of a level file, read from the tool's own output: each solution's
// "groups" array ({"g": group, "tiles": [{"x": .., "y": ..}, ...]} in tile order). The tool is
// built beside the game binary.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// Up to `max` solutions of `file` (an array of "groups" arrays), or null when the tool fails.
// They use only cells that are usable on every screen shape, so a drag to them stays on screen.
inline nlohmann::json LevelToolSolutions(const std::filesystem::path& file, int max) {
    const std::filesystem::path tool =
        std::filesystem::path(QUILLORY_BINARY).parent_path() / "leveltool";
    const std::string cmd = tool.string() + " solve " + file.string() + " --max " +
                            std::to_string(max) + " --cells every 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) {
        return nullptr;
    }
    std::string text;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        text.append(buf, n);
    }
    ::pclose(pipe);
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.contains("solutions") || !answer["solutions"].is_array()) {
        return nullptr;
    }
    nlohmann::json out = nlohmann::json::array();
    for (const nlohmann::json& s : answer["solutions"]) {
        out.push_back(s["groups"]);
    }
    return out;
}
