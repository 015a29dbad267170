// The engine's debug log: every line goes to standard error and into an in-memory list that
// tests and the automation interface read. Safe to call from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // The captured lines, oldest first (the list keeps the most recent lines only).
    static std::vector<LogEntry> Captured();
    static std::vector<std::string> CapturedTexts();
    static bool Contains(std::string_view text);
    static void ClearCaptured();
    // Tests and scripts turn the echo to standard error off to keep their output readable.
    static void SetEcho(bool echo);

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
