// The script driver: reads one command a line and answers each with exactly one JSON line.
// Bad or unknown commands answer {"ok":false,"error":...} and never end the run; the end of
// the input ends the run cleanly. Every frame it steps is exactly 1/60 s of game time, except
// under `live`, which runs the program's own paced loop in real time.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/runner.h"
#include "engine/automation.h"
#include "engine/math.h"

namespace app {

class ScriptDriver {
public:
    ScriptDriver(Runner& runner, std::optional<std::filesystem::path> screenshotDir)
        : runner(runner), screenshotDir(std::move(screenshotDir)) {
        AddCommands();
    }
    // The commands hold this driver; it stays where it was made.
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs every line of `in`, writing answers to `out`. Returns when input ends or on quit.
    void Run(std::istream& in, std::ostream& out);
    // One command line; sets `quit` when the run should end.
    nlohmann::ordered_json Execute(const std::string& line, bool& quit);

    static constexpr double kFrame = 1.0 / 60.0;

private:
    enum class Phase { Press, Move, Release };
    // The driver's own commands, in the same kind of table the game adds its commands to.
    void AddCommands();
    nlohmann::ordered_json Step(int frames);
    // The program's own paced loop for `seconds` of real time, as a player's run goes.
    nlohmann::ordered_json Live(double seconds);
    void Pointer(Phase phase, engine::Vec2 pos);
    nlohmann::ordered_json TapUI(const std::string& name);
    nlohmann::ordered_json State();
    nlohmann::ordered_json Shot(const std::string& name);
    nlohmann::ordered_json Key(const std::string& name);

    Runner& runner;
    std::optional<std::filesystem::path> screenshotDir;
    bool windowOpen = true;
    engine::Automation commands;
    bool quitRequested = false;
};

}  // namespace app
