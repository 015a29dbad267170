// Runs the quillory binary with a script on standard input and collects its JSON answers.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Feeds a script to the program through a temporary file and a shell pipe, and keeps each output
// line both raw and parsed. The two lists grow together, so one index means the same line in both.
// The exit code stays -1 when the pipe cannot be opened or no normal exit is reported.
struct BinaryRun {
    std::vector<nlohmann::json> answers;
    std::vector<std::string> rawLines;
    int exitCode = -1;
};

inline BinaryRun RunQuillory(const std::string& script, const std::string& extraArgs) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto scriptFile = dir / ("quillory-script-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner scope closes the file, and so writes it out, before the shell opens it.
        std::ofstream out(scriptFile);
        out << script;
    }
    const std::string cmd = std::string(QUILLORY_BINARY) + " --headless " + extraArgs +
                            " --script - < " + scriptFile.string() + " 2>/dev/null";
    BinaryRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::string line;
    char buf[65536];
    // A line longer than the buffer comes in pieces, which are joined until the newline arrives.
    while (std::fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.rawLines.push_back(line);
            // With exceptions off, a line that is not JSON becomes a discarded value instead of
            // throwing, so the indexes stay in step.
            run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(scriptFile);
    return run;
}
