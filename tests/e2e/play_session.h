// A live run of the quillory binary for play tests: commands go to its standard input one at a
// time and each JSON answer is read before the next is sent, so a test can look at the board
// and then drag its groups. Also reads the level tool's solutions and the chapters' lists.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/level_list.h"
#include "support/level_tool.h"

class PlaySession {
public:
    explicit PlaySession(const std::vector<std::string>& args) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<std::string> all{QUILLORY_BINARY, "--headless", "--script", "-"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toGame = ::fdopen(in[1], "w");
        fromGame = ::fdopen(out[0], "r");
    }
    ~PlaySession() { Finish(); }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // One command, one answer; an answer that is not JSON (or none) reads as discarded.
    nlohmann::json Send(const std::string& command) {
        if (toGame == nullptr || fromGame == nullptr) {
            return nlohmann::json::value_t::discarded;
        }
        std::fputs((command + "\n").c_str(), toGame);
        std::fflush(toGame);
        std::string line;
        char buf[1 << 16];
        while (std::fgets(buf, sizeof buf, fromGame) != nullptr) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                break;
            }
        }
        return nlohmann::json::parse(line, nullptr, false);
    }
    // Ends the game at once with SIGKILL, as a phone ends a process, and reaps it.
    void Kill() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
        }
        Finish();
    }
    // Closes the input and waits; the exit code, or -1.
    int Finish() {
        if (toGame != nullptr) {
            std::fclose(toGame);
            toGame = nullptr;
        }
        if (fromGame != nullptr) {
            std::fclose(fromGame);
            fromGame = nullptr;
        }
        if (pid > 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            pid = -1;
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return exitCode;
    }

    // Whether the running game has a file whose path holds `part` mapped (a shared library).
    bool HasMapped(const std::string& part) const {
        std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
        std::string line;
        while (std::getline(maps, line)) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    pid_t pid = -1;
    FILE* toGame = nullptr;
    FILE* fromGame = nullptr;
    int exitCode = -1;
};

// The file of level `level` of `chapter` in the shipped content, or "" when it has none.
inline std::filesystem::path LevelFile(int chapter, int level) {
    const std::filesystem::path root = std::filesystem::path(QUILLORY_CONTENT_DIR) / "Levels";
    std::ifstream in(root / ("chapter_" + std::to_string(chapter) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    if (const auto list = ParseLevelList(text.str(), nullptr)) {
        for (const LevelListData& e : *list) {
            if (e.l == level) {
                return root / ("Chapter_" + std::to_string(chapter)) / e.p;
            }
        }
    }
    return {};
}

inline int ChapterLevelCount(int chapter) {
    const std::filesystem::path root = std::filesystem::path(QUILLORY_CONTENT_DIR) / "Levels";
    std::ifstream in(root / ("chapter_" + std::to_string(chapter) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    const auto list = ParseLevelList(text.str(), nullptr);
    return list ? static_cast<int>(list->size()) : 0;
}

// The level tool's first solution of `file`: its "groups" array, or null.
inline nlohmann::json FirstSolution(const std::filesystem::path& file) {
    const nlohmann::json all = LevelToolSolutions(file, 1);
    return all.is_array() && !all.empty() ? all[0] : nlohmann::json(nullptr);
}

// Drags every group of the board on screen to its place in `solution`: the group's first tile
// (board order) goes to the cell of the solution's first tile of that group, so the rest
// follow by the same offset. Returns false when a command was refused.
inline bool DragToSolution(PlaySession& game, const nlohmann::json& board,
                           const nlohmann::json& solution, int frames = 3) {
    for (const nlohmann::json& group : solution) {
        const int g = group["g"].get<int>();
        const nlohmann::json* first = nullptr;
        for (const nlohmann::json& tile : board["tiles"]) {
            if (tile["group"].get<int>() == g) {
                first = &tile;
                break;
            }
        }
        if (first == nullptr || group["tiles"].empty()) {
            return false;
        }
        const nlohmann::json& target = group["tiles"][0];
        const nlohmann::json cell = game.Send("cell " + std::to_string(target["x"].get<int>()) +
                                              " " + std::to_string(target["y"].get<int>()));
        if (!cell.value("ok", false) || !cell.value("exists", false)) {
            return false;
        }
        const auto& from = (*first)["screen"];
        const auto& to = cell["screen"];
        const nlohmann::json drag = game.Send(
            "drag " + std::to_string(from[0].get<double>()) + " " +
            std::to_string(from[1].get<double>()) + " " + std::to_string(to[0].get<double>()) +
            " " + std::to_string(to[1].get<double>()) + " " + std::to_string(frames));
        if (!drag.value("ok", false)) {
            return false;
        }
    }
    return true;
}
