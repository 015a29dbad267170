// A virtual X display of the test's own: Xvfb on a display number it picks itself
// (-displayfd), shut down with the object. For screen tests run where no display is set.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    // Starts Xvfb, its output going to `log`. False with `error` when it cannot.
    bool Start(const std::filesystem::path& log, std::string& error) {
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe for Xvfb";
            return false;
        }
        pid = fork();
        if (pid < 0) {
            error = "cannot fork for Xvfb";
            return false;
        }
        if (pid == 0) {
            close(fds[0]);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number once it accepts clients, or exits without it.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        constexpr int kGiveUpMs = 60'000;  // a safety net against a hung server, not a check
        char c = 0;
        while (poll(&wait, 1, kGiveUpMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            std::ifstream in(log);
            std::ostringstream text;
            text << in.rdbuf();
            error = "Xvfb did not start (is the xvfb package installed?): " + text.str();
            return false;
        }
        name = ":" + number;
        return true;
    }

    const std::string& Name() const { return name; }

    // The display the environment names (DISPLAY), else one of its own started now; empty,
    // with `error`, when it can have neither.
    std::string GivenOrOwn(const std::filesystem::path& log, std::string& error) {
        if (const char* given = std::getenv("DISPLAY"); given != nullptr && *given != '\0') {
            return given;
        }
        return Start(log, error) ? name : std::string();
    }

private:
    pid_t pid = -1;
    std::string name;
};
